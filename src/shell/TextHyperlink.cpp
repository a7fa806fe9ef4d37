#include "shell/TextHyperlink.h"

#include "platform/services/AppInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"

void TextHyperlink::OnCreated() {
    text = rt::Handle<rt::LinkText>(Object().GetComponent<rt::LinkText>());
    if (!text) {
        rt::Log::Info("no LinkText for the links on \"" + Object().Path() + "\"");
        return;
    }
    // The text finds the link under the point where the press began and hands over its id; a tap beside
    // every link hands over nothing.
    // Only a press held for the grown-up check opens it.
    const rt::Handle<TextHyperlink> self(this);
    text->AddLinkListener([self](const std::string& id) {
        TextHyperlink* t = self.Get();
        if (!t || id.empty()) return;
        if (t->hold.Passed(t->Object().GetEngine())) OpenLink(id);
        else rt::Log::Info("Links leave the game only for grown-ups: hold the link for two seconds");
    });
}

void TextHyperlink::OpenLink(const std::string& id) {
    if (id.empty()) return;
    if (rt::AppInfo* app = rt::Service<rt::AppInfo>::Get()) app->OpenUrl(id);
    else rt::Log::Info("nothing here opens addresses");
}

void RegisterTextHyperlink() { rt::Registry::Global().Register<TextHyperlink>("TextHyperlink"); }
