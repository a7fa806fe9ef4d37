/*
 * Sets the label once, when its object is first enabled; nothing here refreshes it later.
 */
#include "shell/VersionUpdate.h"

#include "platform/services/AppInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/ui/Text.h"

void VersionUpdate::OnFirstEnabled() {
    rt::Text* label = Object().GetComponent<rt::Text>();
    if (!label) {
        rt::Log::Info("no Text for the version on \"" + Object().Path() + "\"");
        return;
    }
    rt::AppInfo* app = rt::Service<rt::AppInfo>::Get();
    // With no AppInfo service the version part is empty and the label reads just "V:".
    label->SetText("V:" + (app ? app->Version() : std::string()));
}

void RegisterVersionUpdate() { rt::Registry::Global().Register<VersionUpdate>("VersionUpdate"); }
