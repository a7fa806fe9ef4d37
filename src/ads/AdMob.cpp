/*
 * Keeps the ad switches as static values mirrored into preferences and drives the ad components
 * from them. Initialize restores the ads switch and the consent, starts the SDK and only then asks
 * the banner and the interstitial to request; their requests read AdsOn, TestAds and BuildRequest
 * back from here. Class-wide access goes through instance, a handle set in OnCreated and cleared
 * in OnDestroyed, so the static getters fall back to null or false when there is no manager.
 */
#include "ads/AdMob.h"

#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "platform/services/AppInfo.h"
#include "platform/core/Log.h"
#include "platform/services/Preferences.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "model/AgeState.h"

bool AdMob::IsInitialized = false;
bool AdMob::adsOn = false;
bool AdMob::fullOn = false;
bool AdMob::adConsent = true;
rt::Handle<AdMob> AdMob::instance;

namespace {

// Without a preferences service nothing is saved, yet the callers still change their static value,
// so the switch then holds only in memory.
void Store(const std::string& key, bool value) {
    if (rt::Preferences* prefs = rt::Service<rt::Preferences>::Get()) prefs->SetInt(key, value ? 1 : 0);
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

void SetBannerHidden(bool value) {
    if (AdBanner* b = AdMob::Banner()) b->SetHidden(value);
}

}  // namespace

AdMob::AdMob() {
    if (rt::AppInfo* app = rt::Service<rt::AppInfo>::Get()) appID = app->Settings().adAppId;
}

void AdMob::ResetStatics() {
    IsInitialized = false;
    adsOn = false;
    fullOn = false;
    adConsent = true;
    instance.Reset();
}

void AdMob::SetAdsOn(bool value) {
    Store(adsOnKey, value);
    // Set before SetBannerHidden, because showing the banner checks AdsOn: with the old false
    // still in place, SetAdsOn(true) would leave it hidden.
    adsOn = value;
    rt::Log::Info(std::string("AdsOn: ") + TrueFalse(value));
    SetBannerHidden(!value);
}

void AdMob::SetFullOn(bool value) {
    Store(fullOnKey, value);
    fullOn = value;
    rt::Log::Info(std::string("FullOn: ") + TrueFalse(value));
    // Showing still depends on the ads switch: with adsOn false, SetFullOn(true) leaves the banner
    // hidden.
    SetBannerHidden(!value);
}

void AdMob::SetAdConsent(bool value) {
    Store(adConsentKey, value);
    adConsent = value;
}

void AdMob::ResetAdConsentKey() {
    // Removes only the saved value; adConsent keeps its current one, and the next Initialize reads
    // the missing key as 1.
    if (rt::Preferences* prefs = rt::Service<rt::Preferences>::Get()) prefs->DeleteKey(adConsentKey);
}

bool AdMob::TestAds() {
    AdMob* m = instance.Get();
    return m && m->testAds;
}

AdBanner* AdMob::Banner() {
    AdMob* m = instance.Get();
    return m ? m->banner.Get() : nullptr;
}

AdInterstitial* AdMob::Interstitial() {
    AdMob* m = instance.Get();
    return m ? m->interstital.Get() : nullptr;
}

AdMob* AdMob::Instance() { return instance.Get(); }

rt::AdRequest AdMob::BuildRequest() {
    rt::AdRequest::Builder builder;
    builder.TagForChildDirectedTreatment(AgeState::IsUnderage);
    builder.AddExtra("max_ad_content_rating", "G");
    if (!adConsent) builder.AddExtra("npa", "1");
    return builder.Build();
}

void AdMob::Initialize() {
    rt::Log::Info("AdMob initializing...");
    rt::AppInfo* app = rt::Service<rt::AppInfo>::Get();
    const bool reachable = app && app->InternetReachable();
    rt::Log::Info(std::string("Internet Reachability: ") + TrueFalse(reachable));
    rt::Preferences* prefs = rt::Service<rt::Preferences>::Get();
    SetAdsOn((prefs ? prefs->GetInt(adsOnKey, 1) : 1) != 0);
    // Being underage overrides a saved 1: 1 == 1 && false gives false, and SetAdConsent writes
    // that back to preferences as 0.
    SetAdConsent((prefs ? prefs->GetInt(adConsentKey, 1) : 1) == 1 && !AgeState::IsUnderage);
    if (rt::AdsSdk* sdk = rt::Service<rt::AdsSdk>::Get()) sdk->Initialize(appID, {});
    else rt::Log::Info("no ads SDK on this platform; ads not initialised");
    rt::Log::Info("AdMob initialized");
    // Set before the requests and also when there is no SDK, so it tells that Initialize ran, not
    // that ads are available.
    IsInitialized = true;
    if (banner) banner->Request();
    else rt::Log::Info("no banner component (banner) to request");
    if (interstital) interstital->Request();
    else rt::Log::Info("no interstitial component (interstital) to request");
}

void AdMob::OnCreated() {
    rt::Log::Info("AdMob awake...");
    // The latest manager created takes the place, even from one that is still alive.
    instance = rt::Handle<AdMob>(this);
    if (!dontDestroyOnLoad) return;
    if (Object().Parent()) {
        rt::Log::Info("AdMob on \"" + Object().Path() +
                      "\" is not kept across loads: it must sit on a root object, or the whole tree above it would be kept");
        return;
    }
    Object().KeepAcrossLoads();
}

void AdMob::OnFirstEnabled() {
    rt::Log::Info("AdMob start...");
    if (initializeOnStart) Initialize();
}

void AdMob::OnDestroyed() {
    // Only the manager that holds the place gives it up; a copy going away leaves the live one reachable.
    if (instance.Get() == this) instance.Reset();
}

void RegisterAdMob() {
    // ResetAdConsentKey is static, so a CustomOp lambda wraps it to fit a call made on an object.
    rt::Registry::Global()
        .Register<AdMob>("AdMob")
        .Field("appID", &AdMob::appID)
        .Field("testAds", &AdMob::testAds)
        .Field("banner", &AdMob::banner)
        .Field("interstital", &AdMob::interstital)
        .Field("dontDestroyOnLoad", &AdMob::dontDestroyOnLoad)
        .Field("initializeOnStart", &AdMob::initializeOnStart)
        .Op("Initialize", &AdMob::Initialize)
        .CustomOp("ResetAdConsentKey", rt::ArgKind::None, [](AdMob&, const rt::Value&) { AdMob::ResetAdConsentKey(); });
}
