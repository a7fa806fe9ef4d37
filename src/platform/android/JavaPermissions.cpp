/*
 * Matches each permission request with its answer by a numeric code. RequestPermission files the
 * two callbacks under a new code and asks on the UI thread; Answer takes them out again and posts
 * the fitting one to the queue. The constructor registers Answer as the receiver of the host's
 * replies and the destructor clears it. The mutex guards the pending requests and the code
 * counter, which several threads reach.
 */
#include "platform/android/JavaPermissions.h"

#include "platform/android/Callbacks.h"
#include "platform/android/JavaApi.h"
#include "platform/core/Log.h"

namespace rt::android {

int SdkVersion() {
    ThreadEnv env;
    jint sdk = 0;
    if (!env || !CallInt(env.get(), Member::BuildVersionSdkInt, nullptr, {}, sdk)) return 0;
    return sdk;
}

JavaPermissions::JavaPermissions(JavaActivity& activity, MainThreadQueue& queue) : activity(activity), queue(queue) {
    SetPermissionsAnswer([this](int code, bool granted) { Answer(code, granted); });
}

JavaPermissions::~JavaPermissions() { SetPermissionsAnswer({}); }

bool JavaPermissions::HasPermission(const std::string& name) {
    // Version 28, or an unreadable version (0), falls through to the real check.
    if (name == StoragePermission && SdkVersion() >= MediaStoreWithoutPermissionSdk) return true;
    ThreadEnv env;
    if (!env) return false;
    Local<jstring> permission = JavaString(env.get(), name);
    jint state = -1;
    if (!permission || !CallInt(env.get(), Member::ActivityCheckSelfPermission, activity.Object(), {Obj(permission.get())}, state))
        return false;
    return state == 0;  // PackageManager.PERMISSION_GRANTED
}

void JavaPermissions::RequestPermission(const std::string& name, std::function<void()> onAllow,
                                        std::function<void()> onDeny) {
    int code;
    {
        // The callbacks are filed before the prompt is requested, so an answer always finds its
        // entry.
        std::lock_guard lock(mutex);
        code = nextCode++;
        pending[code] = Pending{std::move(onAllow), std::move(onDeny)};
    }
    jobject host = activity.Object();
    activity.RunOnUiThread([this, host, name, code] {
        ThreadEnv env;
        bool asked = false;
        if (env) {
            JNIEnv* e = env.get();
            Local<jstring> permission = JavaString(e, name);
            Local<jobjectArray> names;
            if (permission) {
                names = Local<jobjectArray>(e, e->NewObjectArray(1, ClassOf(JavaClass::String), permission.get()));
                if (Failed(e, "Making the permission list")) names.Reset();
            }
            asked = names && CallVoid(e, Member::ActivityRequestPermissions, host, {Obj(names.get()), Int(code)});
        }
        if (!asked) {
            Log::Info("Permission " + name + " could not be asked for; taken as denied");
            Answer(code, false);
        }
    });
}

void JavaPermissions::Answer(int code, bool granted) {
    // The entry is moved out and erased under the lock, so each request is answered at most once.
    // A second answer with the same code finds nothing and is only logged.
    Pending answered;
    {
        std::lock_guard lock(mutex);
        auto it = pending.find(code);
        if (it == pending.end()) {
            Log::Info("A permission answer for no request (code " + std::to_string(code) + ")");
            return;
        }
        answered = std::move(it->second);
        pending.erase(it);
    }
    Log::Info(std::string("Permission ") + (granted ? "allowed" : "denied"));
    std::function<void()> fn = granted ? std::move(answered.onAllow) : std::move(answered.onDeny);
    // Posted after the lock is released, so a callback may request another permission without
    // blocking on the mutex. An empty callback is allowed and does nothing.
    queue.Post([fn = std::move(fn)] {
        if (fn) fn();
    });
}

}  // namespace rt::android
