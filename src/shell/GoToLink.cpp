/*
 * Turns a click on the object's button into an opened address when its press was held long enough.
 * The listener added on first enabling calls Clicked, which asks the hold timer that OnStep feeds.
 * A held press goes on to one of the two openers; a short one swaps the button's label for a hint,
 * which OnStep later takes back. The addresses are read from GeneralManager at the moment of
 * opening.
 */
#include "shell/GoToLink.h"

#include "platform/services/AndroidBridge.h"
#include "platform/services/AppInfo.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "shell/GeneralManager.h"

namespace {

void OpenInBrowser(const std::string& address, const char* what) {
    if (address.empty()) {
        rt::Log::Info(std::string("no address for ") + what);
        return;
    }
    if (rt::AppInfo* app = rt::Service<rt::AppInfo>::Get()) app->OpenUrl(address);
    else rt::Log::Info("nothing here opens addresses");
}

}  // namespace

void GoToLink::OnFirstEnabled() {
    rt::Button* button = Object().GetComponent<rt::Button>();
    if (!button) {
        rt::Log::Info("no button for the link on \"" + Object().Path() + "\"");
        return;
    }
    const rt::Handle<GoToLink> self(this);
    button->AddListener([self] {
        if (GoToLink* g = self.Get()) g->Clicked();
    });
}

void GoToLink::OnStep() {
    rt::Engine& engine = Object().GetEngine();
    hold.Step(engine);
    // A negative hintUntil means no hint is up. The label gets back its text id if it had one,
    // else its plain text.
    if (hintUntil >= 0 && engine.Time() >= hintUntil) {
        if (label) {
            if (labelId.empty()) label->SetText(labelText);
            else label->SetTextId(labelId);
        }
        hintUntil = -1;
    }
}

void GoToLink::Clicked() {
    rt::Engine& engine = Object().GetEngine();
    // Passed forgets the press as it answers, so ask it once per click.
    if (hold.Passed(engine)) {
        if (Select == Links::Rating) OpenRateLink();
        else OpenLink();
        return;
    }
    rt::Log::Info("Links leave the game only for grown-ups: hold the button for two seconds");
    // The label is saved only while no hint is up; otherwise a second short tap would save the
    // hint as the original. That tap just moves the end: clicks at 10.0 and 11.0 keep the hint
    // until 13.5.
    if (hintUntil < 0) {
        label = rt::Handle<rt::Text>(Object().FindInChildren<rt::Text>());
        if (label) {
            labelText = label->GetText();
            labelId = label->TextId();
            label->SetTextId(GrownUpHold::Hint);
        }
    }
    hintUntil = engine.Time() + 2.5;
}

void GoToLink::OpenLink() {
    // Whatever the fields held before is overwritten here.
    LinkMore = GeneralManager::LinkMore;
    LinkPolicy = GeneralManager::LinkPolicy;
    if (Select == Links::Policy) OpenInBrowser(LinkPolicy, "the privacy policy");
    else if (Select == Links::More) OpenInBrowser(LinkMore, "the developer page");
}

void GoToLink::OpenRateLink() {
    LinkRate = GeneralManager::LinkRate;
    rt::AppInfo* app = rt::Service<rt::AppInfo>::Get();
    if (app && app->IsAndroid()) {
        if (LinkRate.empty()) {
            rt::Log::Info("no address for the store page");
            return;
        }
        // On Android a missing bridge is logged and nothing opens; the browser is not tried.
        if (rt::AndroidBridge* bridge = rt::Service<rt::AndroidBridge>::Get()) {
            bridge->CurrentActivity().StartViewActivity(LinkRate);
            return;
        }
        rt::Log::Info("no Android bridge for the store page");
        return;
    }
    // Off the phone there is no store app: the store page opens in the browser, through the same checked
    // opener as every other address.
    OpenInBrowser(LinkRate, "the store page");
}

void RegisterGoToLink() {
    rt::Registry::Global()
        .Register<GoToLink>("GoToLink")
        .EnumField("Select", &GoToLink::Select, {"More", "Rating", "Policy"})
        .Field("LinkRate", &GoToLink::LinkRate)
        .Field("LinkMore", &GoToLink::LinkMore)
        .Field("LinkPolicy", &GoToLink::LinkPolicy)
        .Op("OpenLink", &GoToLink::OpenLink)
        .Op("OpenRateLink", &GoToLink::OpenRateLink);
}
