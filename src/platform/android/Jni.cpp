/*
 * Gives native threads their way into the Java VM and carries text across it. SetVm stores one
 * process-wide pointer, so it must come before the first ThreadEnv, which reads it to find or
 * attach the calling thread. Global opens a ThreadEnv of its own to let a reference go. JavaString
 * and FromJava pass through UTF-16 and end with Failed, while Failed in turn uses FromJava to
 * describe the exception it caught.
 */
#include "platform/android/Jni.h"

#include <atomic>

#include "platform/core/Log.h"

namespace rt::android {
namespace {

std::atomic<JavaVM*> theVm{nullptr};

}  // namespace

void SetVm(JavaVM* vm) { theVm = vm; }
JavaVM* Vm() { return theVm; }

// GetEnv has two expected answers, attached or detached. Another one, such as an unsupported
// version, leaves env null, so callers must test the object before using it.
ThreadEnv::ThreadEnv() {
    JavaVM* vm = Vm();
    if (!vm) {
        Log::Info("No Java VM: the phone's services are out of reach");
        return;
    }
    void* found = nullptr;
    const jint state = vm->GetEnv(&found, JNI_VERSION_1_6);
    if (state == JNI_OK) {
        env = static_cast<JNIEnv*>(found);
        return;
    }
    if (state != JNI_EDETACHED) {
        Log::Info("The Java VM refused this thread (error " + std::to_string(state) + ")");
        return;
    }
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("dressup native"), nullptr};
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        env = nullptr;
        Log::Info("A native thread could not be attached to the Java VM");
        return;
    }
    // Marks this scope as the one that detaches. A ThreadEnv nested inside it gets JNI_OK from
    // GetEnv and leaves the attachment to the outer one.
    attachedHere = true;
    ++attached;
}

ThreadEnv::~ThreadEnv() {
    if (attachedHere) {
        // A thread must leave the VM before it ends, or the VM waits for it forever at shutdown.
        Vm()->DetachCurrentThread();
        --attached;
    }
}

Global::Global(JNIEnv* env, jobject object) {
    if (!object) return;
    ref = env->NewGlobalRef(object);
    if (ref) ++live;
}

Global& Global::operator=(Global&& other) noexcept {
    if (this != &other) {
        Reset();
        ref = std::exchange(other.ref, nullptr);
    }
    return *this;
}

void Global::Reset() {
    if (!ref) return;
    ThreadEnv env;
    if (env) {
        env->DeleteGlobalRef(ref);
        --live;
    }
    ref = nullptr;
}

bool Failed(JNIEnv* env, std::string_view what) {
    if (!env->ExceptionCheck()) return false;
    Local<jthrowable> thrown(env, env->ExceptionOccurred());
    // Cleared before anything else is asked, as JNI forbids most calls, GetObjectClass among them,
    // while an exception is pending.
    env->ExceptionClear();
    std::string description = "an exception that could not be described";
    if (thrown) {
        Local<jclass> type(env, env->GetObjectClass(thrown.get()));
        jmethodID toString = env->GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
        if (toString) {
            Local<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(thrown.get(), toString)));
            if (!env->ExceptionCheck() && text) description = FromJava(env, text.get());
        }
        // Clears what the description itself may have thrown, from the method lookup or from
        // toString, so the caller goes on with no exception pending.
        env->ExceptionClear();
    }
    Log::Info(std::string(what) + " failed: " + description);
    return true;
}

Local<jstring> JavaString(JNIEnv* env, std::string_view text) {
    const std::u16string units = Utf16(text);
    Local<jstring> s(env, env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
    if (Failed(env, "Making a Java string")) return {};
    return s;
}

std::string FromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize n = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(n), u'\0');
    env->GetStringRegion(text, 0, n, reinterpret_cast<jchar*>(units.data()));
    if (Failed(env, "Reading a Java string")) return {};
    return Utf8(units);
}

std::u16string Utf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    std::size_t i = 0;
    auto cont = [&](std::size_t k) { return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Starts from the failure case: a byte that fits no branch below gives U+FFFD and moves on
        // by one, so the byte after it gets its own try.
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if (c >= 0xC2 && c < 0xE0 && cont(i + 1)) {
            cp = (c & 0x1Fu) << 6 | (s[i + 1] & 0x3Fu);
            len = 2;
        } else if (c >= 0xE0 && c < 0xF0 && cont(i + 1) && cont(i + 2)) {
            cp = (c & 0x0Fu) << 12 | (s[i + 1] & 0x3Fu) << 6 | (s[i + 2] & 0x3Fu);
            len = 3;
            // Overlong forms and surrogates count as one bad character: ED A0 80 decodes to D800
            // and becomes a single U+FFFD, with all three bytes consumed.
            if (cp < 0x800 || (cp >= 0xD800 && cp < 0xE000)) cp = 0xFFFD;
        } else if (c >= 0xF0 && c < 0xF5 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            cp = (c & 0x07u) << 18 | (s[i + 1] & 0x3Fu) << 12 | (s[i + 2] & 0x3Fu) << 6 | (s[i + 3] & 0x3Fu);
            len = 4;
            if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves F600 here; its upper ten bits, 3D, give D83D and its lower ten, 200,
            // give DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

std::string Utf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            // Joins a pair again: D83D DE00 gives 10000 + F400 + 200 = 1F600, and the extra step
            // of i skips the low half.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | cp >> 6));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            // U+20AC splits into 2, 02 and 2C, giving the bytes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | cp >> 12));
            out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | cp >> 18));
            out.push_back(static_cast<char>(0x80 | (cp >> 12 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace rt::android
