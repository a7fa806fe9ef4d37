// Application facts from content/settings.json, a local reachability check and a shell-free opener.
#pragma once

#include <sys/types.h>

#include <cstdlib>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/AppInfo.h"

namespace rt::desktop {

class DesktopAppInfo : public AppInfo {
public:
    // settingsPath: the content settings file; missing or damaged, it is logged and the facts are
    // empty. forceReachable, when set, replaces the check. opener is looked up in PATH.
    explicit DesktopAppInfo(const std::string& settingsPath, std::optional<bool> forceReachable = std::nullopt,
                            std::string opener = "xdg-open");
    ~DesktopAppInfo() override;

    std::string Identifier() override { return identifier; }
    // The build's version (the project's one version, set in CMakeLists.txt).
    std::string Version() override { return DRESSUP_VERSION; }
    std::string ProductName() override { return productName; }
    // The language the game's texts are written in ("en" unless the settings name another).
    std::string Language() const { return language; }
    AppSettings Settings() override { return settings; }
    bool IsAndroid() override { return false; }
    // True when /proc/net/route has a default route or a non-loopback interface that is up has
    // an IPv4 or a global IPv6 address.
    bool InternetReachable() override;
    bool OpenUrl(const std::string& address) override;
    void Quit() override;
    // The locale of messages (LC_ALL, else LC_MESSAGES, else LANG); "" for C and POSIX. A LANGUAGE
    // list, as gettext reads it, comes first when that locale is not C.
    std::string SystemLanguage() override {
        return SystemLanguageOf([](const char* var) -> const char* { return std::getenv(var); });
    }
    static std::string SystemLanguageOf(const std::function<const char*(const char*)>& env);

    // The app wires this to the engine's quit request.
    void SetQuitHandler(std::function<void()> handler);

    // http:// or https:// (any letter case), a host, and printable ASCII without quotes, spaces,
    // backslashes, angle brackets or backticks.
    static bool IsOpenableAddress(std::string_view address);
    // Waits for every started opener to exit; for tests and quit.
    void WaitForOpeners();

private:
    void ReapFinished();

    std::string identifier;
    std::string productName;
    std::string language = "en";
    AppSettings settings;
    std::optional<bool> forceReachable;
    std::string opener;
    std::function<void()> quitHandler;
    std::mutex mutex;
    std::vector<pid_t> children;
};

}  // namespace rt::desktop
