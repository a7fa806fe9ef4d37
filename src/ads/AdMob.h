// The ads manager: the persisted ad switches and consent, the SDK's initialisation, and class-wide access to
// the banner and the interstitial.
#pragma once

#include <string>

#include "platform/services/AdsSdk.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class AdBanner;
class AdInterstitial;

class AdMob : public rt::Component {
public:
    AdMob();

    std::string appID;
    bool testAds = true;
    rt::Handle<AdBanner> banner;
    rt::Handle<AdInterstitial> interstital;
    bool dontDestroyOnLoad = false;
    bool initializeOnStart = false;

    static bool IsInitialized;
    static inline const std::string adsOnKey = "AdsOn";
    static inline const std::string fullOnKey = "FullOn";
    static inline const std::string adConsentKey = "AdConsent";
    static void ResetStatics();

    static bool AdsOn() { return adsOn; }
    // Stores 1 or 0 under "AdsOn", logs it and hides the banner when false (shows it when true).
    static void SetAdsOn(bool value);
    static bool FullOn() { return fullOn; }
    static void SetFullOn(bool value);
    static bool AdConsent() { return adConsent; }
    // Stores the consent; it applies from the next request.
    static void SetAdConsent(bool value);
    static void ResetAdConsentKey();
    // The instance's testAds; false without a manager.
    static bool TestAds();
    // The instance's banner and interstitial, or nullptr without a manager: callers have nothing to do then.
    static AdBanner* Banner();
    static AdInterstitial* Interstitial();
    static AdMob* Instance();

    // The request every ad component sends: child-directed when the player is underage, content rated "G",
    // and non-personalised without consent.
    static rt::AdRequest BuildRequest();

    void Initialize();

    void OnCreated() override;
    void OnFirstEnabled() override;
    void OnDestroyed() override;

private:
    static bool adsOn;
    static bool fullOn;
    static bool adConsent;
    static rt::Handle<AdMob> instance;
};

void RegisterAdMob();
