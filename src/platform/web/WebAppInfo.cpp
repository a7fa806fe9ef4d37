#include "platform/web/WebAppInfo.h"

#include <emscripten.h>

#include <cerrno>
#include <string>

#include "platform/core/Log.h"

namespace rt::web {
namespace {

// The address as the log may show it: control and non-ASCII bytes as \xNN, cut to a sane length.
std::string Printable(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s.substr(0, 200)) {
        if (c < 0x20 || c >= 0x7F) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

bool WebAppInfo::InternetReachable() {
    return MAIN_THREAD_EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}

// A language tag is short ASCII ("de-AT"): it comes over a character at a time, which needs no helper of the runtime.
std::string WebAppInfo::SystemLanguage() {
    std::string tag;
    for (int i = 0; i < 35; ++i) {
        const int c = MAIN_THREAD_EM_ASM_INT(
            {
                const tag = String((navigator.languages && navigator.languages[0]) || navigator.language || 'en');
                const c = $0 < tag.length ? tag.charCodeAt($0) : 0;
                return c < 128 ? c : 0;
            },
            i);
        if (c <= 0) break;
        tag += static_cast<char>(c);
    }
    return tag;
}

bool WebAppInfo::OpenUrl(const std::string& address) {
    if (!desktop::DesktopAppInfo::IsOpenableAddress(address)) {
        Log::Info("Refused to open address: " + Printable(address));
        return false;
    }
    const int opened = MAIN_THREAD_EM_ASM_INT(
        {
            const url = UTF8ToString($0);
            if (Module.dressupOpen) return Module.dressupOpen(url) ? 1 : 0;
            const tab = window.open(url, '_blank', 'noopener,noreferrer');
            return tab === null ? 0 : 1;
        },
        address.c_str());
    // With noopener the browser hands back no window even when it opened one.
    (void)opened;
    return true;
}

}  // namespace rt::web

// The desktop's link opener starts a program; a page has none to start. The web app info opens links
// itself, so this is never reached, but the desktop code that would call it is linked in.
extern "C" int posix_spawnp(int*, const char*, const void*, const void*, char* const[], char* const[]) {
    return ENOSYS;
}
