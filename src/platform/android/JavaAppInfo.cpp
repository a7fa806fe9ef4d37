/*
 * Hands an address to the activity only once the desktop's address check accepts it; a refused one
 * is logged and answered with false.
 */
#include "platform/android/JavaAppInfo.h"

#include "platform/core/Log.h"
#include "platform/desktop/DesktopAppInfo.h"

namespace rt::android {

bool JavaAppInfo::OpenUrl(const std::string& address) {
    if (!desktop::DesktopAppInfo::IsOpenableAddress(address)) {
        Log::Info("Not opening \"" + address + "\": only plain http and https addresses are opened");
        return false;
    }
    return activity.ViewAddress(address);
}

}  // namespace rt::android
