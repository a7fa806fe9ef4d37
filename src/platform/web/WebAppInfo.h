// The app's facts as the desktop reads them from the settings; in a browser, links open in a new tab
// and reachability is the browser's own idea of being online.
#pragma once

#include <string>

#include "platform/desktop/DesktopAppInfo.h"
#include "platform/services/AppInfo.h"

namespace rt::web {

// Main thread. Wire it in place of the desktop's app info once the services are up.
class WebAppInfo : public AppInfo {
public:
    explicit WebAppInfo(desktop::DesktopAppInfo& facts) : facts(facts) {}

    std::string Identifier() override { return facts.Identifier(); }
    std::string Version() override { return facts.Version(); }
    std::string ProductName() override { return facts.ProductName(); }
    AppSettings Settings() override { return facts.Settings(); }
    bool IsAndroid() override { return false; }
    bool InternetReachable() override;
    // A new tab that gets no handle on the game's page (no opener, no referrer); http and https only.
    bool OpenUrl(const std::string& address) override;
    void Quit() override { facts.Quit(); }
    // The browser's first preferred language (navigator.languages, else navigator.language).
    std::string SystemLanguage() override;

private:
    desktop::DesktopAppInfo& facts;
};

}  // namespace rt::web
