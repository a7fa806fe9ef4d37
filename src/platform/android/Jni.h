// The Java VM as the port reaches it: the thread's environment (attached for as long as needed), local and
// global references that free themselves, strings both ways, and the check after every call.
#pragma once

#include <jni.h>

#include <atomic>
#include <string>
#include <string_view>
#include <utility>

namespace rt::android {

// The VM of the process: set once, when the native library loads (or the harness starts one).
void SetVm(JavaVM* vm);
JavaVM* Vm();

// This thread's environment. A thread the VM does not know yet is attached for the scope's lifetime and
// detached at its end; a thread already attached (the UI thread, the game's thread) is left as it was.
// Empty (and logged) when there is no VM or the attach fails.
class ThreadEnv {
public:
    ThreadEnv();
    ~ThreadEnv();
    ThreadEnv(const ThreadEnv&) = delete;
    ThreadEnv& operator=(const ThreadEnv&) = delete;
    JNIEnv* get() const { return env; }
    JNIEnv* operator->() const { return env; }
    explicit operator bool() const { return env != nullptr; }
    // Threads attached by a ThreadEnv now (tests).
    static int Attached() { return attached.load(); }

private:
    JNIEnv* env = nullptr;
    bool attachedHere = false;
    static inline std::atomic<int> attached{0};
};

// A local reference deleted at the end of its scope, so a thread that stays in native code (the game's
// thread, a worker) does not pile them up.
template <class T = jobject>
class Local {
public:
    Local() = default;
    Local(JNIEnv* env, T ref) : env(env), ref(ref) {}
    ~Local() { Reset(); }
    Local(Local&& other) noexcept : env(other.env), ref(std::exchange(other.ref, nullptr)) {}
    Local& operator=(Local&& other) noexcept {
        if (this != &other) {
            Reset();
            env = other.env;
            ref = std::exchange(other.ref, nullptr);
        }
        return *this;
    }
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    T get() const { return ref; }
    explicit operator bool() const { return ref != nullptr; }
    void Reset() {
        if (ref) env->DeleteLocalRef(ref);
        ref = nullptr;
    }

private:
    JNIEnv* env = nullptr;
    T ref = nullptr;
};

// A global reference, deleted (from whichever thread lets it go) when it goes.
class Global {
public:
    Global() = default;
    Global(JNIEnv* env, jobject object);
    ~Global() { Reset(); }
    Global(Global&& other) noexcept : ref(std::exchange(other.ref, nullptr)) {}
    Global& operator=(Global&& other) noexcept;
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;
    jobject get() const { return ref; }
    explicit operator bool() const { return ref != nullptr; }
    void Reset();
    // Global references the port holds now (tests).
    static int Live() { return live.load(); }

private:
    jobject ref = nullptr;
    static inline std::atomic<int> live{0};
};

// After every call into Java: when it threw, the exception is logged as "<what> failed: <exception>",
// cleared, and true returned. The game never sees a Java exception.
bool Failed(JNIEnv* env, std::string_view what);

// UTF-8 to a Java string and back (through UTF-16, so any character survives). Null (logged) on failure.
Local<jstring> JavaString(JNIEnv* env, std::string_view text);
std::string FromJava(JNIEnv* env, jstring text);
// The UTF-8 and UTF-16 forms of a text; unpaired or broken sequences become U+FFFD.
std::u16string Utf16(std::string_view utf8);
std::string Utf8(std::u16string_view utf16);

inline jvalue Obj(jobject o) {
    jvalue v;
    v.l = o;
    return v;
}
inline jvalue Int(jint i) {
    jvalue v;
    v.i = i;
    return v;
}
inline jvalue Bool(bool b) {
    jvalue v;
    v.z = b ? JNI_TRUE : JNI_FALSE;
    return v;
}
inline jvalue Long(jlong l) {
    jvalue v;
    v.j = l;
    return v;
}

}  // namespace rt::android
