#include "ads/AdInterstitial.h"

#include <exception>
#include <utility>

#include "ads/AdMob.h"
#include "platform/services/AppInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "model/ClickCounter.h"

std::function<void()> AdInterstitial::OnInterstitialClose;

AdInterstitial::AdInterstitial() {
    if (rt::AppInfo* app = rt::Service<rt::AppInfo>::Get()) {
        const rt::AppSettings s = app->Settings();
        adUnitId = s.interstitialUnitId;
        if (!s.testInterstitialUnitId.empty()) adTestId = s.testInterstitialUnitId;
    }
}

void AdInterstitial::ResetStatics() { OnInterstitialClose = nullptr; }

void AdInterstitial::Request() {
    if (!AdMob::AdsOn()) {
        if (ad) ad->Destroy();
        ad.reset();
        return;
    }
    if (onTimeout) return;
    if (ad) ad->Destroy();
    ad.reset();
    rt::Log::Info("Requesting interstitial ad...");
    const std::string& unit = AdMob::TestAds() ? adTestId : adUnitId;
    rt::AdsSdk* sdk = rt::Service<rt::AdsSdk>::Get();
    if (!sdk) {
        rt::Log::Info("no ads SDK on this platform; no interstitial requested");
        return;
    }
    ad = sdk->CreateInterstitialAd(unit);
    if (!ad) return;
    const rt::AdRequest request = AdMob::BuildRequest();
    // On the SDK's thread: log and raise a flag, nothing more. The flags are shared so that an event arriving
    // while this component goes away touches nothing freed.
    const std::shared_ptr<Flags> shared = flags;
    ad->OnAdLoaded = [] { rt::Log::Info("Loaded interstitial ad"); };
    ad->OnAdFailedToLoad = [shared](const std::string& message) {
        rt::Log::Info("Failed to load interstitial ad (" + message + ")");
        shared->flagTimeout = true;
    };
    ad->OnAdClosed = [shared] {
        rt::Log::Info("Closed interstitial ad");
        shared->flagClose = true;
    };
    // An ad that cannot be shown after all counts as closed, so the caller's action still runs.
    ad->OnAdFailedToShow = [shared](const std::string& message) {
        rt::Log::Info("Failed to show interstitial ad (" + message + ")");
        shared->flagClose = true;
    };
    ad->LoadAd(request);
}

void AdInterstitial::Show() {
    if (!AdMob::AdsOn()) {
        Close();
        return;
    }
    if (ad && ad->IsLoaded()) {
        try {
            rt::Log::Info("Showing interstitial ad");
            ClickCounter::NrClickuri = 0;
            ad->Show();
        } catch (...) {
            Close();
            throw;
        }
        return;
    }
    rt::Log::Info("No interstitial ad to show");
    Close();
}

void AdInterstitial::Close() {
    // Taken out of the slot first: an action that sets a new close action (a transition started from it)
    // keeps that one.
    std::function<void()> action = std::exchange(OnInterstitialClose, nullptr);
    if (action) action();
}

void AdInterstitial::OnStep() {
    if (flags->flagClose.load()) closeRoutine = StartRoutine(OnAdClosed());
    if (flags->flagTimeout.exchange(false)) timeout.Start();
}

rt::Routine AdInterstitial::OnAdClosed() {
    rt::Log::Info("Ad closed");
    flags->flagClose = false;
    co_await rt::NextFrame();
    co_await rt::NextFrame();
    closeRoutine = 0;
    Request();
    Close();
}

void AdInterstitial::OnEnabled() {
    if (closeWhenEnabled) {
        closeWhenEnabled = false;
        closeRoutine = StartRoutine(OnAdClosed());
    }
    timeout.OnEnabled();
}

void AdInterstitial::OnDisabled() {
    // Deactivation ends the routines; a cut close would leave its caller waiting, so it resumes when enabled
    // again, as the retry wait does.
    if (closeRoutine) {
        StopRoutine(closeRoutine);
        closeRoutine = 0;
        closeWhenEnabled = true;
    }
    timeout.OnDisabled();
}

void AdInterstitial::OnQuit() {
    if (ad) ad->Destroy();
    ad.reset();
}

void AdInterstitial::OnDestroyed() {
    if (ad) ad->Destroy();
    ad.reset();
}

void RegisterAdInterstitial() {
    rt::Registry::Global()
        .Register<AdInterstitial>("AdInterstitial")
        .Field("adUnitId", &AdInterstitial::adUnitId)
        .Field("adTestId", &AdInterstitial::adTestId)
        .Field("timeoutSeconds", &AdInterstitial::timeoutSeconds)
        .Op("Request", &AdInterstitial::Request)
        .Op("Show", &AdInterstitial::Show);
}
