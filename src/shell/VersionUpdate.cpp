#include "shell/VersionUpdate.h"

#include "platform/AppInfo.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Services.h"
#include "platform/Text.h"

void VersionUpdate::OnFirstEnabled() {
    rt::Text* label = Object().GetComponent<rt::Text>();
    if (!label) {
        rt::Log::Info("VersionUpdate: no Text on \"" + Object().Path() + "\"");
        return;
    }
    rt::AppInfo* app = rt::Service<rt::AppInfo>::Get();
    label->SetText("V:" + (app ? app->Version() : std::string()));
}

void RegisterVersionUpdate() { rt::Registry::Global().Register<VersionUpdate>("VersionUpdate"); }
