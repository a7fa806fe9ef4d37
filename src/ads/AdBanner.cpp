/*
 * Keeps one banner view from the ads SDK and decides when it is seen. Request replaces the view
 * and starts a load; the SDK's answers reach the main thread, where HandleLoaded records the
 * height and reapplies the hidden wish, and HandleFailed starts a wait that leads back to Request.
 * SetHidden weighs that wish against the ads switch and the static list of covering panels, and
 * OnGui draws from the resulting state.
 */
#include "ads/AdBanner.h"

#include "ads/AdMob.h"
#include "ads/OnMain.h"
#include "platform/services/AppInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"

float AdBanner::bannerHeight = 0;

AdBanner::AdBanner() {
    if (rt::AppInfo* app = rt::Service<rt::AppInfo>::Get()) {
        const rt::AppSettings s = app->Settings();
        adUnitId = s.bannerUnitId;
        // An empty test unit leaves the header's default in place, while the production unit is
        // taken as it comes.
        if (!s.testBannerUnitId.empty()) adTestId = s.testBannerUnitId;
    }
}

std::vector<rt::Handle<rt::GameObject>> AdBanner::covers;

void AdBanner::ResetStatics() {
    bannerHeight = 0;
    covers.clear();
}

void AdBanner::Cover(rt::GameObject& panel) {
    for (const auto& c : covers)
        if (c.Get() == &panel) return;
    covers.emplace_back(&panel);
}

bool AdBanner::Covered() {
    // Closed and destroyed panels drop out here, so a panel that opens again must call Cover again
    // to count.
    std::erase_if(covers, [](const rt::Handle<rt::GameObject>& c) { return !c || !c->ActiveInHierarchy(); });
    return !covers.empty();
}

void AdBanner::SetHidden(bool value) {
    if (!ad) {
        // Without a banner even false is kept as hidden, so one requested later starts hidden
        // until another SetHidden(false).
        hidden = true;
        return;
    }
    if (!value && Covered()) value = true;
    hidden = value;
    if (value) ad->Hide();
    else hidden = !Show();
}

bool AdBanner::Show() {
    if (!AdMob::AdsOn()) return false;
    ad->Show();
    return true;
}

void AdBanner::DestroyAd() {
    if (ad) ad->Destroy();
    ad.reset();
    loaded = false;
}

void AdBanner::Request() {
    if (!AdMob::AdsOn()) {
        DestroyAd();
        return;
    }
    // The current view is left alone during the retry wait, whose own callback is Request.
    if (onTimeout) return;
    DestroyAd();
    rt::Log::Info("Requesting banner ad...");
    const std::string& unit = AdMob::TestAds() ? adTestId : adUnitId;
    rt::AdsSdk* sdk = rt::Service<rt::AdsSdk>::Get();
    if (!sdk) {
        rt::Log::Info("no ads SDK on this platform; no banner requested");
        return;
    }
    ad = sdk->CreateBannerView(unit, rt::AdSize{320, 50}, rt::AdPosition::Bottom);
    if (!ad) return;
    // The new banner shows itself once loaded; one the game wants hidden must not flash up before the loaded
    // handler applies the wish.
    if (hidden) ad->Hide();
    const rt::AdRequest request = AdMob::BuildRequest();

    // The SDK calls these on its own thread: they log and hand the rest to the main thread.
    const OnMain<AdBanner, rt::BannerView> onMain(*this, ad);
    ad->OnAdLoaded = [handle = onMain(&AdBanner::HandleLoaded)] {
        rt::Log::Info("Loaded banner ad");
        handle();
    };
    ad->OnAdFailedToLoad = [handle = onMain(&AdBanner::HandleFailed)](const std::string& message) {
        rt::Log::Info("Failed to load banner ad: " + message);
        handle();
    };
    ad->LoadAd(request);
}

void AdBanner::HandleLoaded() {
    loaded = true;
    bannerHeight = ad->GetHeightInPixels();
    SetHidden(hidden);
}

void AdBanner::HandleFailed() { timeout.Start(); }

void AdBanner::OnGui(rt::Canvas& canvas) {
    if (hidden || !ad || !loaded) return;
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    // The rect starts at the canvas height less the banner's: 1920 and 150 give y = 1770.
    canvas.DrawSprite(blackTex, rt::Rect{0, h - bannerHeight, w, bannerHeight});
}

void AdBanner::OnEnabled() { timeout.OnEnabled(); }

void AdBanner::OnDisabled() { timeout.OnDisabled(); }

void AdBanner::OnQuit() { DestroyAd(); }

void AdBanner::OnDestroyed() { DestroyAd(); }

void RegisterAdBanner() {
    rt::Registry::Global()
        .Register<AdBanner>("AdBanner")
        .Field("adUnitId", &AdBanner::adUnitId)
        .Field("adTestId", &AdBanner::adTestId)
        .Field("timeoutSeconds", &AdBanner::timeoutSeconds)
        .Field("blackTex", &AdBanner::blackTex)
        .Op("Request", &AdBanner::Request)
        .Op("SetHidden", &AdBanner::SetHidden);
}
