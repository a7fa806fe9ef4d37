// The native library's entry when the phone loads it: the Java side is looked up and the native methods
// registered before any Java code calls them.
#include <jni.h>

#include "platform/android/AndroidServices.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    // A missing class is logged; the game still runs, without the phone's services.
    rt::android::RegisterJava(vm, static_cast<JNIEnv*>(env));
    return JNI_VERSION_1_6;
}
