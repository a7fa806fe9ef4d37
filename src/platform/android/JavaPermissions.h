// Runtime permissions on the phone: the activity's check and request, the answer through the host activity.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "platform/android/JavaActivity.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/services/Permissions.h"

namespace rt::android {

// From the system version on which the media store takes pictures without it, the storage permission
// counts as held: the phone no longer grants it there, and the gallery does not need it.
inline constexpr int MediaStoreWithoutPermissionSdk = 29;
inline constexpr const char* StoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

// The system version (Build.VERSION.SDK_INT), 0 when it cannot be read (logged).
int SdkVersion();

// One at a time: the host activity's answers go to the newest JavaPermissions.
class JavaPermissions : public Permissions {
public:
    JavaPermissions(JavaActivity& activity, MainThreadQueue& queue = MainQueue());
    ~JavaPermissions() override;

    bool HasPermission(const std::string& name) override;
    // The prompt is asked for on the UI thread; its answer arrives there and is handed to the main thread.
    // A request Java refuses is answered as denied.
    void RequestPermission(const std::string& name, std::function<void()> onAllow,
                           std::function<void()> onDeny) override;

private:
    struct Pending {
        std::function<void()> onAllow, onDeny;
    };
    void Answer(int code, bool granted);

    JavaActivity& activity;
    MainThreadQueue& queue;
    std::mutex mutex;
    std::map<int, Pending> pending;
    int nextCode = 1;
};

}  // namespace rt::android
