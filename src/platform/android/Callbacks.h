// Java callbacks whose work is native. Each one made is kept under an id, with a global reference to its
// Java object, until it is released; a call from Java for an id already released does nothing.
#pragma once

#include <jni.h>

#include <cstddef>
#include <functional>

#include "platform/android/JavaApi.h"

namespace rt::android {

// What the Java side reports; the numbers are the constants of NativeCallback.
enum class Event {
    Run = 1,
    Click = 2,
    Dismiss = 3,
    Initialized = 4,
    Reward = 5,
    Loaded = 6,
    FailedToLoad = 7,
    Opened = 8,
    Closed = 9,
    Showed = 10,
    FailedToShow = 11,
};

// Runs on the thread Java calls from. subject is a local reference valid only during the call.
using CallbackFn = std::function<void(JNIEnv* env, jlong self, Event event, jobject subject, int number)>;

struct MadeCallback {
    jlong id = 0;      // 0 when making it failed (logged)
    jobject object{};  // the global reference to the Java object; the table owns it
};

// proxy is one of the port's callback classes (NativeCallback, NativeAdListener, ...); its constructor
// takes the id. Any thread.
MadeCallback MakeCallback(JNIEnv* env, Member proxyConstructor, CallbackFn fn);
// Drops the id's work and the global reference. Any thread, also from inside the callback itself.
void ReleaseCallback(jlong id);
// Callbacks kept now (tests).
std::size_t LiveCallbacks();

// Called when a permission request's answer arrives (the UI thread).
using PermissionsAnswer = std::function<void(int requestCode, bool granted)>;
void SetPermissionsAnswer(PermissionsAnswer answer);

// Registers the native methods of NativeCallback. Once, after LoadJavaApi.
bool RegisterNatives(JNIEnv* env);

}  // namespace rt::android
