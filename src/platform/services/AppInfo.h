// Application facts (identifier, version, product name, platform, reachability) and actions.
#pragma once

#include <string>

namespace rt {

// What the content settings give the game beside the facts: hosts of the outside addresses, the
// maker's developer id and the ad identifiers. An empty string means the setting is absent.
struct AppSettings {
    std::string storeHost;  // "https://store.example", no trailing slash
    std::string siteHost;
    std::string developerId;
    std::string adAppId;
    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    std::string testBannerUnitId;
    std::string testInterstitialUnitId;
    std::string testRewardedUnitId;
    // Production units of the older banner and interstitial controllers (they have no test units).
    std::string olderBannerUnitId;
    std::string olderInterstitialUnitId;
};

// Main thread.
class AppInfo {
public:
    virtual ~AppInfo() = default;
    // The package name, for example "com.example.game".
    virtual std::string Identifier() = 0;
    virtual std::string Version() = 0;
    virtual std::string ProductName() = 0;
    // The content settings; all empty for a platform that has none.
    virtual AppSettings Settings() { return {}; }
    virtual bool IsAndroid() = 0;
    // Whether some network route exists; sends no traffic.
    virtual bool InternetReachable() = 0;
    // Hands an http or https address to the system's browser without waiting for it. Anything
    // else, and addresses with quotes, spaces, backslashes, control or non-ASCII characters, is
    // refused with a log line. Returns whether an opener was started.
    virtual bool OpenUrl(const std::string& address) = 0;
    // Asks the engine to quit cleanly at the end of the frame.
    virtual void Quit() = 0;
    // The language the player's system speaks, as the system names it ("de_DE.UTF-8", "fr-CA"), or ""
    // when it names none.
    virtual std::string SystemLanguage() { return {}; }
};

}  // namespace rt
