// The phone's services, made around the host activity and wired into the service locator.
#pragma once

#include <jni.h>

#include <memory>

#include "platform/android/JavaActivity.h"
#include "platform/android/JavaAdsSdk.h"
#include "platform/android/JavaAppInfo.h"
#include "platform/android/JavaGallery.h"
#include "platform/android/JavaPermissions.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/services/Png.h"
#include "platform/services/Preferences.h"

namespace rt::android {

// Main thread, after the native methods are registered (RegisterJava). The host activity is the one
// GameActivity.current() gives. Wires Service<AndroidBridge>, <Permissions>, <Gallery>, <AdsSdk> and
// <AppInfo>; destruction unwires those still pointing here and finishes the pictures handed over. Without a
// host activity nothing is wired (Ready false, logged) and the game plays on without the phone's side.
class AndroidServices {
public:
    // facts: the content's application facts (JavaAppInfo adds the phone's); png encodes the pictures;
    // preferences are saved before an exit. All must outlive these services.
    AndroidServices(JNIEnv* env, AppInfo& facts, Png& png, Preferences* preferences, MainThreadQueue& queue = MainQueue());
    ~AndroidServices();
    AndroidServices(const AndroidServices&) = delete;
    AndroidServices& operator=(const AndroidServices&) = delete;

    bool Ready() const { return bridge != nullptr; }

    std::unique_ptr<JavaBridge> bridge;
    std::unique_ptr<JavaAppInfo> appInfo;
    std::unique_ptr<JavaPermissions> permissions;
    std::unique_ptr<JavaGallery> gallery;
    std::unique_ptr<JavaAdsSdk> ads;
};

// Once per process: the VM, the Java side's classes and members, and the native methods. False (logged)
// when the Java side lacks anything the port calls.
bool RegisterJava(JavaVM* vm, JNIEnv* env);

}  // namespace rt::android
