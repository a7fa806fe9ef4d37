/*
 * Runs an interstitial whose closing moves the game on to another scene. RequestInterstitial fills
 * the one static slot and ties the SDK's events to the requesting instance, while
 * showInterstitialAd needs no instance and works on whatever the slot holds. The close event leads
 * to AfterClose, which uncovers the screen, loads the scene named by SceneRequest and requests a
 * new ad, so the cycle starts again.
 */
#include "ads/AdMob2.h"

#include "ads/AdMob.h"
#include "ads/OnMain.h"
#include "model/SceneRequest.h"
#include "platform/services/AppInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Scenes.h"
#include "platform/core/Services.h"

std::shared_ptr<rt::InterstitialAd> AdMob2::interstitial;

AdMob2::AdMob2() {
    if (rt::AppInfo* app = rt::Service<rt::AppInfo>::Get()) adUnitId = app->Settings().olderInterstitialUnitId;
}

void AdMob2::ResetStatics() {
    if (interstitial) interstitial->Destroy();
    interstitial.reset();
}

void AdMob2::RequestInterstitial() {
    rt::AdsSdk* sdk = rt::Service<rt::AdsSdk>::Get();
    if (!sdk) {
        rt::Log::Info("no ads SDK on this platform; no interstitial requested");
        return;
    }
    // The previous ad is destroyed before its slot is overwritten. If creation then fails, the
    // slot is null and showInterstitialAd does nothing.
    if (interstitial) interstitial->Destroy();
    interstitial = sdk->CreateInterstitialAd(adUnitId);
    if (!interstitial) return;
    // Attached before the load starts, so that an answer that comes quickly is not missed; each event reaches its
    // handler on the main thread.
    const OnMain<AdMob2, rt::InterstitialAd> onMain(*this, interstitial);
    interstitial->OnAdLoaded = onMain(&AdMob2::HandleOnAdLoaded);
    interstitial->OnAdFailedToLoad = onMain(&AdMob2::HandleOnAdFailedToLoad);
    interstitial->OnAdOpening = onMain(&AdMob2::HandleOnAdOpened);
    interstitial->OnAdClosed = onMain(&AdMob2::HandleOnAdClosed);
    interstitial->OnAdLeavingApplication = onMain(&AdMob2::HandleOnAdLeavingApplication);
    // Child-directed and non-personalised as the player's age and consent require, like every other request.
    interstitial->LoadAd(AdMob::BuildRequest());
}

void AdMob2::showInterstitialAd() {
    // With no loaded ad this returns silently, and since AfterClose runs only from the close
    // event, no scene is loaded either.
    if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void AdMob2::HandleOnAdLoaded() { rt::Log::Info("HandleAdLoaded event received"); }

void AdMob2::HandleOnAdFailedToLoad(const std::string& message) {
    rt::Log::Info("HandleFailedToReceiveAd event received with message: " + message);
}

void AdMob2::HandleOnAdOpened() { rt::Log::Info("HandleAdOpened event received"); }

void AdMob2::HandleOnAdClosed() {
    rt::Log::Info("HandleAdClosed event received");
    AfterClose();
}

void AdMob2::HandleOnAdLeavingApplication() { rt::Log::Info("HandleAdLeftApplication event received"); }

void AdMob2::AfterClose() {
    rt::Engine& engine = Object().GetEngine();
    rt::GameObject* blackness = engine.Find("Blackness");
    // A missing cover is only logged, because the scene load below has to go ahead regardless.
    // Child 0 alone is switched off; "Blackness" itself stays active.
    if (!blackness) rt::Log::Info("no \"Blackness\" object");
    else if (blackness->ChildCount() < 1) rt::Log::Info("\"Blackness\" has no child 0");
    else blackness->Child(0)->SetActive(false);
    if (!engine.Scenes().LoadScene(SceneRequest::SceneIDs))
        rt::Log::Info("scene " + std::to_string(SceneRequest::SceneIDs) + " cannot be loaded");
    // Runs even when the scene could not be loaded, and destroys the ad that has just closed.
    RequestInterstitial();
}

void RegisterAdMob2() {
    // The lambda adapts a static function to an operation that is handed an instance and a value,
    // and ignores both.
    rt::Registry::Global()
        .Register<AdMob2>("AdMob2")
        .Field("adUnitId", &AdMob2::adUnitId)
        .CustomOp("showInterstitialAd", rt::ArgKind::None, [](AdMob2&, const rt::Value&) { AdMob2::showInterstitialAd(); });
}
