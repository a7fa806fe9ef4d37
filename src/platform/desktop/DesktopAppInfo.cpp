/*
 * Loads the app's identity and ad settings from a JSON file, then answers questions about the host
 * system: whether a network is up, which language the environment asks for, and how to hand a web
 * address to an opener program. Each opener started is a child process whose id is kept in a list
 * until it is reaped. That list and the quit handler share one mutex, which is released before
 * anything that can block or call back.
 */
#include "platform/desktop/DesktopAppInfo.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/FileText.h"
#include "platform/core/JsonRecords.h"
#include "platform/core/Log.h"
#include "platform/core/Texts.h"

extern char** environ;

namespace rt::desktop {
namespace {

struct AdUnits {
    std::string banner;
    std::string interstitial;
    std::string rewarded;
    std::string olderBanner;
    std::string olderInterstitial;
    template <class V>
    void Reflect(V& v) {
        v("banner", banner);
        v("interstitial", interstitial);
        v("rewarded", rewarded);
        v("olderBanner", olderBanner);
        v("olderInterstitial", olderInterstitial);
    }
};

// The JSON shape of the settings file: the strings given in Reflect are its keys, so renaming one
// breaks existing files. The two AdUnits blocks share one shape, but the constructor copies only
// three units of the test block.
struct SettingsFacts {
    std::string productName;
    std::string identifier;
    std::string language = "en";
    std::string developerId;
    std::string storeHost;
    std::string siteHost;
    std::string adAppId;
    AdUnits adUnits;
    AdUnits testAdUnits;
    template <class V>
    void Reflect(V& v) {
        v("productName", productName);
        v("identifier", identifier);
        v("language", language);
        v("developerId", developerId);
        v("storeHost", storeHost);
        v("siteHost", siteHost);
        v("adAppId", adAppId);
        v("adUnits", adUnits);
        v("testAdUnits", testAdUnits);
    }
};

bool HasDefaultRoute() {
    std::ifstream routes("/proc/net/route");
    std::string line;
    // The first line holds the column titles, so it is read and dropped.
    std::getline(routes, line);
    while (std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags;
        if (fields >> iface >> destination >> gateway >> flags && destination == "00000000" && iface != "lo") {
            // The flags column is hexadecimal text: "0003" parses to 3, whose lowest bit is set,
            // so the route counts, while "0002" does not.
            unsigned long bits = std::strtoul(flags.c_str(), nullptr, 16);
            if (bits & 0x1) {
                return true;
            }
        }
    }
    return false;
}

bool HasRoutableInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return false;
    }
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        // An interface can be listed without an address, so the null check has to come before
        // sa_family is read.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING)) {
            continue;
        }
        if (a->ifa_addr->sa_family == AF_INET) {
            found = true;
        } else if (a->ifa_addr->sa_family == AF_INET6) {
            const auto* in6 = reinterpret_cast<const sockaddr_in6*>(a->ifa_addr);
            // IPv6 gives an interface a link-local address without any network behind it, so such
            // an address alone does not count. The loop goes on to the next entry.
            found = !IN6_IS_ADDR_LINKLOCAL(&in6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr);
        }
    }
    freeifaddrs(list);
    return found;
}

// Printable form of an address for the log: control characters shown as \xNN.
std::string Printable(std::string_view s) {
    std::string out;
    // At most 200 bytes are shown. The unsigned type keeps bytes from 0x80 up positive, so both
    // hex indexes stay within 0 to 15: a newline, 0x0A, becomes \x0a.
    for (unsigned char c : s.substr(0, 200)) {
        if (c < 0x20 || c >= 0x7F) {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

DesktopAppInfo::DesktopAppInfo(const std::string& settingsPath, std::optional<bool> forceReachable, std::string opener)
    : forceReachable(forceReachable), opener(std::move(opener)) {
    std::string error;
    const auto text = ReadFileText(settingsPath, MaxTextFileBytes, error);
    if (!text) {
        Log::Error("Settings file not found: " + error);
        return;
    }
    try {
        // Parsed into a local first, so a JsonError leaves the members as they were before the
        // file was read.
        SettingsFacts facts = json::Deserialize<SettingsFacts>(*text);
        identifier = facts.identifier;
        productName = facts.productName;
        // An empty language in the file does not replace the member's existing value.
        if (!facts.language.empty()) language = facts.language;
        settings.storeHost = facts.storeHost;
        settings.siteHost = facts.siteHost;
        settings.developerId = facts.developerId;
        settings.adAppId = facts.adAppId;
        settings.bannerUnitId = facts.adUnits.banner;
        settings.interstitialUnitId = facts.adUnits.interstitial;
        settings.rewardedUnitId = facts.adUnits.rewarded;
        settings.olderBannerUnitId = facts.adUnits.olderBanner;
        settings.olderInterstitialUnitId = facts.adUnits.olderInterstitial;
        settings.testBannerUnitId = facts.testAdUnits.banner;
        settings.testInterstitialUnitId = facts.testAdUnits.interstitial;
        settings.testRewardedUnitId = facts.testAdUnits.rewarded;
    } catch (const json::JsonError& e) {
        Log::Error("Settings file " + settingsPath + " not read: " + e.what());
    }
}

// Collects only openers that have already ended. One still running is left alone, so destruction
// does not wait for a browser.
DesktopAppInfo::~DesktopAppInfo() { ReapFinished(); }

bool DesktopAppInfo::InternetReachable() {
    if (forceReachable) {
        return *forceReachable;
    }
    // Looks only at local routes and interfaces and sends nothing, so true means a network is
    // configured, not that a server answers.
    return HasDefaultRoute() || HasRoutableInterface();
}

// The first non-empty variable in the order LC_ALL, LC_MESSAGES, LANG decides the locale. An
// unset, C or POSIX locale gives an empty result even when LANGUAGE is set. Otherwise the first
// LANGUAGE entry that Texts recognises wins, with the locale itself as the fallback.
std::string DesktopAppInfo::SystemLanguageOf(const std::function<const char*(const char*)>& env) {
    std::string locale;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = env(var);
        if (value && value[0]) {
            locale = value;
            break;
        }
    }
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return {};
    if (const char* list = env("LANGUAGE"); list && list[0]) {
        const std::string languages = list;
        // For "fr:de" the pieces start at 0 and 3. After the last piece start becomes 6, past the
        // size of 5, which ends the loop.
        for (std::size_t start = 0; start <= languages.size();) {
            std::size_t end = languages.find(':', start);
            if (end == std::string::npos) end = languages.size();
            const std::string one = languages.substr(start, end - start);
            if (!Texts::LanguageOfTag(one).empty()) return one;
            start = end + 1;
        }
    }
    return locale;
}

bool DesktopAppInfo::IsOpenableAddress(std::string_view address) {
    auto startsWith = [&](std::string_view prefix) {
        if (address.size() < prefix.size()) {
            return false;
        }
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            char c = address[i];
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
            if (c != prefix[i]) {
                return false;
            }
        }
        return true;
    };
    std::size_t rest = startsWith("https://") ? 8 : startsWith("http://") ? 7 : 0;
    if (rest == 0 || rest == address.size() || address[rest] == '/') {
        return false;
    }
    for (unsigned char c : address) {
        if (c <= 0x20 || c >= 0x7F || c == '"' || c == '\'' || c == '`' || c == '\\' || c == '<' || c == '>') {
            return false;
        }
    }
    return true;
}

bool DesktopAppInfo::OpenUrl(const std::string& address) {
    // Reaping on each call keeps ended openers from piling up as zombies. It takes the mutex
    // itself, so it has to run before the lock below.
    ReapFinished();
    if (!IsOpenableAddress(address)) {
        Log::Info("Refused to open address: " + Printable(address));
        return false;
    }
    // The argument array needs writable strings, hence the copies. The address is passed as one
    // argument with no shell in between, so characters such as & and ; keep their plain meaning.
    std::string program = opener;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error comes back as the return value, not through errno. Success means only that the
    // program was started, not that it opened the address.
    int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (err != 0) {
        Log::Info("Could not start " + program + " for " + address + ": " + std::strerror(err));
        return false;
    }
    std::lock_guard lock(mutex);
    children.push_back(pid);
    return true;
}

void DesktopAppInfo::ReapFinished() {
    std::lock_guard lock(mutex);
    // With WNOHANG, 0 means the child is still running and stays listed. Its own id means it was
    // just reaped, and -1 that it cannot be waited for, so both are dropped.
    std::erase_if(children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void DesktopAppInfo::WaitForOpeners() {
    std::vector<pid_t> waiting;
    {
        std::lock_guard lock(mutex);
        // Taking the whole list lets the waits below run without the mutex, so OpenUrl on another
        // thread is not held up. A child added after the swap is not waited for.
        waiting.swap(children);
    }
    for (pid_t pid : waiting) {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

void DesktopAppInfo::SetQuitHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex);
    quitHandler = std::move(handler);
}

void DesktopAppInfo::Quit() {
    std::function<void()> handler;
    {
        std::lock_guard lock(mutex);
        // Called from a copy once the lock is released, so a handler that calls back into
        // SetQuitHandler or OpenUrl does not deadlock.
        handler = quitHandler;
    }
    if (handler) {
        handler();
    } else {
        Log::Info("Quit requested, but no engine is wired to quit");
    }
}

}  // namespace rt::desktop
