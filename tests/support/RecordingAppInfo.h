// Application facts double: settable facts; records opened addresses and quit requests.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/services/AppInfo.h"

namespace rt::test {

// A test sets the public fields directly and the overrides return their present values, so a
// change shows at the next call. Those fields are read without the mutex, which covers just the
// recorded addresses and the quit count; set them before another thread starts asking.
class RecordingAppInfo : public AppInfo {
public:
    std::string Identifier() override { return identifier; }
    std::string Version() override { return version; }
    std::string ProductName() override { return productName; }
    AppSettings Settings() override { return settings; }
    bool IsAndroid() override { return android; }
    bool InternetReachable() override { return reachable; }
    // Records every address, openable or not; returns openResult.
    bool OpenUrl(const std::string& address) override;
    void Quit() override;

    std::vector<std::string> Opened() const;
    int QuitCount() const;

    std::string identifier = "com.stylewheel.dressup";
    std::string version = "1.0.0";
    std::string productName = "Style Wheel Dress Up";
    bool android = false;
    bool reachable = true;
    // Changes what OpenUrl returns, not what it records: with false the address still appears in
    // Opened().
    bool openResult = true;
    // The values are matched by position to AppSettings, so their order must follow that type.
    AppSettings settings{"https://apps.example.com", "https://stylewheel.example.com", "Style+Wheel+Studio",
                         "adapp-prod-7730410", "adunit-prod-banner-1001", "adunit-prod-interstitial-1002",
                         "adunit-prod-rewarded-1003", "ca-app-pub-3940256099942544/6300978111",
                         "ca-app-pub-3940256099942544/1033173712", "ca-app-pub-3940256099942544/5224354917",
                         "adunit-prod-banner-older-1004", "adunit-prod-interstitial-older-1005"};

private:
    // Mutable so that the const getters can lock it.
    mutable std::mutex mutex;
    std::vector<std::string> opened;
    int quits = 0;
};

}  // namespace rt::test
