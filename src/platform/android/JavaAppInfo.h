// The application's facts on the phone: those of the content, with the platform told as Android and
// addresses opened by a view intent.
#pragma once

#include "platform/android/JavaActivity.h"
#include "platform/services/AppInfo.h"

namespace rt::android {

class JavaAppInfo : public AppInfo {
public:
    // facts gives the identifier, version, product name, settings, reachability and the quit; it must
    // outlive this.
    JavaAppInfo(AppInfo& facts, JavaActivity& activity) : facts(facts), activity(activity) {}

    std::string Identifier() override { return facts.Identifier(); }
    std::string Version() override { return facts.Version(); }
    std::string ProductName() override { return facts.ProductName(); }
    AppSettings Settings() override { return facts.Settings(); }
    bool IsAndroid() override { return true; }
    bool InternetReachable() override { return facts.InternetReachable(); }
    // The address is checked as on the desktop, then handed to the phone's browser by a view intent.
    bool OpenUrl(const std::string& address) override;
    void Quit() override { facts.Quit(); }

private:
    AppInfo& facts;
    JavaActivity& activity;
};

}  // namespace rt::android
