/*
 * Lets scene objects show and hide the shared banner. Hiding depends only on the ads switch, but
 * showing passes through ShowRule, which also looks at the "DeTestat" children and at "Tranzition"
 * in the scene. That search needs an engine, so the static ShowBanner2 borrows one from the list
 * of controls that the constructor fills. SetHidden on the banner still has the last word.
 */
#include "ads/BannerAddControl.h"

#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "model/AdsSwitch.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace {

// Child `index` of "DeTestat" is active; false with the reason in `problem` when it cannot be told.
bool TestChildActive(rt::Engine& engine, int index, std::string& problem) {
    rt::GameObject* deTestat = engine.Find("DeTestat");
    if (!deTestat) {
        problem = "no \"DeTestat\" object";
        return false;
    }
    if (index >= deTestat->ChildCount()) {
        problem = "\"DeTestat\" has no child " + std::to_string(index);
        return false;
    }
    return deTestat->Child(index)->ActiveInHierarchy();
}

}  // namespace

std::vector<rt::Handle<BannerAddControl>> BannerAddControl::controls;

BannerAddControl::BannerAddControl() {
    // Handles of destroyed controls are cleared out whenever a new one is built, so the list
    // doesn't grow from scene to scene.
    std::erase_if(controls, [](const rt::Handle<BannerAddControl>& c) { return !c; });
    controls.emplace_back(this);
}

void BannerAddControl::OnFirstEnabled() {
    const std::string& name = Object().Name();
    // Only objects with these two names show the banner on first enabling, and they do so without
    // ShowRule.
    if (name != "ButtonSettings" && name != "BtnSettings") return;
    if (AdBanner* banner = AdMob::Banner()) banner->SetHidden(false);
    else rt::Log::Info("no banner to show");
}

void BannerAddControl::ShowRule(rt::Engine& engine) {
    if (!AdsSwitch::ActiveAds) return;
    std::string problem;
    for (int child : {0, 1}) {
        if (TestChildActive(engine, child, problem)) return;
        // A false result with an empty problem means the child is inactive. With a single inactive
        // child, index 0 passes, then index 1 sets the problem and the banner is left alone.
        if (!problem.empty()) {
            rt::Log::Info(problem + "; the banner is left as it is");
            return;
        }
    }
    if (engine.Find("Tranzition")) return;
    if (AdBanner* banner = AdMob::Banner()) banner->SetHidden(false);
    else rt::Log::Info("no banner to show");
}

void BannerAddControl::ShowBanner() { ShowRule(Object().GetEngine()); }

void BannerAddControl::ShowBanner2() {
    for (const auto& c : controls) {
        // The first control that is alive and attached to an object is enough; without one, the
        // call does nothing.
        if (BannerAddControl* control = c.Get(); control && control->ObjectPtr()) {
            ShowRule(control->Object().GetEngine());
            return;
        }
    }
}

void BannerAddControl::HideBanner() { HideBanner2(); }

void BannerAddControl::HideBanner2() {
    if (!AdsSwitch::ActiveAds) return;
    if (AdBanner* banner = AdMob::Banner()) banner->SetHidden(true);
}

void RegisterBannerAddControl() {
    rt::Registry::Global()
        .Register<BannerAddControl>("BannerAddControl")
        .Op("ShowBanner", &BannerAddControl::ShowBanner)
        .Op("HideBanner", &BannerAddControl::HideBanner)
        .CustomOp("ShowBanner2", rt::ArgKind::None, [](BannerAddControl&, const rt::Value&) { BannerAddControl::ShowBanner2(); })
        .CustomOp("HideBanner2", rt::ArgKind::None, [](BannerAddControl&, const rt::Value&) { BannerAddControl::HideBanner2(); });
}
