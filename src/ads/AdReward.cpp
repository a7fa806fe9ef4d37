#include "ads/AdReward.h"

#include <utility>

#include "ads/AdMob.h"
#include "platform/services/AppInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"

AdReward::AdReward() {
    if (rt::AppInfo* app = rt::Service<rt::AppInfo>::Get()) {
        const rt::AppSettings s = app->Settings();
        adUnitId = s.rewardedUnitId;
        if (!s.testRewardedUnitId.empty()) adTestId = s.testRewardedUnitId;
    }
}

void AdReward::Request() {
    if (!AdMob::AdsOn() || onTimeout) return;
    rt::Log::Info("Requesting reward ad...");
    const std::string& unit = AdMob::TestAds() ? adTestId : adUnitId;
    rt::AdsSdk* sdk = rt::Service<rt::AdsSdk>::Get();
    if (!sdk) {
        rt::Log::Info("no ads SDK on this platform; no reward ad requested");
        return;
    }
    ad = sdk->CreateRewardedAd(unit);
    if (!ad) return;
    const rt::AdRequest request = AdMob::BuildRequest();
    // On the SDK's thread: log and raise a flag, nothing more.
    const std::shared_ptr<Flags> shared = flags;
    ad->OnAdLoaded = [] { rt::Log::Info("Loaded reward ad"); };
    ad->OnAdFailedToLoad = [shared](const std::string& message) {
        rt::Log::Info("Failed to load reward ad:" + message);
        shared->flagTimeout = true;
    };
    ad->OnAdFailedToShow = [shared](const std::string&) {
        rt::Log::Info("Failed to show reward ad");
        // Raised before flagTimeout, so the step that sees the timeout also sees what caused it.
        shared->showFailed = true;
        shared->flagTimeout = true;
    };
    ad->OnUserEarnedReward = [shared](const std::string&, double) {
        rt::Log::Info("Reward earned");
        shared->flagComplete = true;
    };
    ad->OnAdClosed = [shared] {
        rt::Log::Info("Reward ad closed");
        shared->flagClose = true;
    };
    ad->LoadAd(request);
}

void AdReward::Show() {
    if (onTimeout) {
        rt::Log::Info("Still on timeout...");
        NotAvailable();
        return;
    }
    if (ad && ad->IsLoaded()) {
        showing = true;
        ad->Show();
        return;
    }
    NotAvailable();
}

void AdReward::NotAvailable() {
    // A copy: the action may set the slot anew while it runs.
    if (std::function<void()> action = OnRewardNotAvailable) action();
}

void AdReward::OnStep() {
    if (flags->flagTimeout.exchange(false)) {
        if (flags->showFailed.exchange(false)) {
            // The ad never showed: no reward can follow, and the caller's action must not wait for a later one.
            showing = false;
            OnRewardComplete = nullptr;
        }
        timeout.Start();
    }
    if (flags->flagComplete.load()) completeRoutine = StartRoutine(OnComplete());
    if (flags->flagClose.load()) {
        flags->flagClose = false;
        showing = false;
        Request();
    }
}

rt::Routine AdReward::OnComplete() {
    flags->flagComplete = false;
    co_await rt::NextFrame();
    co_await rt::NextFrame();
    completeRoutine = 0;
    // Taken out of the slot first: an action that offers the next reward keeps the action it sets.
    std::function<void()> action = std::exchange(OnRewardComplete, nullptr);
    if (action) action();
}

void AdReward::OnEnabled() {
    if (completeWhenEnabled) {
        completeWhenEnabled = false;
        completeRoutine = StartRoutine(OnComplete());
    }
    timeout.OnEnabled();
}

void AdReward::OnDisabled() {
    // Deactivation ends the routines: an earned reward would be lost, so it resumes when enabled again, as the
    // retry wait does.
    if (completeRoutine) {
        StopRoutine(completeRoutine);
        completeRoutine = 0;
        completeWhenEnabled = true;
    }
    timeout.OnDisabled();
}

void AdReward::OnDestroyed() {
    const bool pending = completeWhenEnabled || flags->flagComplete.load();
    if (pending && OnRewardComplete) rt::Log::Info("Reward dropped: the rewarded ad went away before its reward ran");
    OnRewardComplete = nullptr;
    OnRewardNotAvailable = nullptr;
}

void RegisterAdReward() {
    rt::Registry::Global()
        .Register<AdReward>("AdReward")
        .Field("adUnitId", &AdReward::adUnitId)
        .Field("adTestId", &AdReward::adTestId)
        .Field("timeoutSeconds", &AdReward::timeoutSeconds)
        .Op("Request", &AdReward::Request)
        .Op("Show", &AdReward::Show);
}
