/*
 * Builds the phone's services around the current host activity and publishes them through the
 * service locator. RegisterJava comes first, because the constructor already calls through the
 * Java members it looks up.
 */
#include "platform/android/AndroidServices.h"

#include "platform/android/Callbacks.h"
#include "platform/android/JavaApi.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"

namespace rt::android {
namespace {

template <class T, class U>
void Unwire(const std::unique_ptr<U>& ours) {
    // Clears the slot only while it still holds our object, so a replacement set later stays in
    // place.
    if (ours && Service<T>::Get() == ours.get()) Service<T>::Set(nullptr);
}

}  // namespace

bool RegisterJava(JavaVM* vm, JNIEnv* env) {
    SetVm(vm);
    // The native methods are registered only after the lookup succeeds.
    return LoadJavaApi(env) && RegisterNatives(env);
}

AndroidServices::AndroidServices(JNIEnv* env, AppInfo& facts, Png& png, Preferences* preferences, MainThreadQueue& queue) {
    Local<> host = CallObject(env, Member::GameActivityCurrent, nullptr);
    if (!host) {
        Log::Info("No host activity: the phone's dialogs, gallery, permissions and ads stay off");
        return;
    }
    bridge = std::make_unique<JavaBridge>(env, host.get(), preferences);
    // The bridge is made first because the other services take its host.
    appInfo = std::make_unique<JavaAppInfo>(facts, bridge->Host());
    permissions = std::make_unique<JavaPermissions>(bridge->Host(), queue);
    gallery = std::make_unique<JavaGallery>(bridge->Host(), png, queue);
    ads = std::make_unique<JavaAdsSdk>(bridge->Host());
    Service<AndroidBridge>::Set(bridge.get());
    Service<AppInfo>::Set(appInfo.get());
    Service<Permissions>::Set(permissions.get());
    Service<Gallery>::Set(gallery.get());
    Service<AdsSdk>::Set(ads.get());
}

AndroidServices::~AndroidServices() {
    Unwire<AdsSdk>(ads);
    Unwire<Gallery>(gallery);
    Unwire<Permissions>(permissions);
    Unwire<AppInfo>(appInfo);
    Unwire<AndroidBridge>(bridge);
    // Waits after unwiring, so the locator hands out no gallery while the last pictures finish.
    if (gallery) gallery->WaitIdle();
}

}  // namespace rt::android
