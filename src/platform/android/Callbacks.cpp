/*
 * Lets Java run C++ functions by number. MakeCallback creates a Java proxy carrying an id and
 * stores the function under it; NativeCall finds the function by that id and runs it until
 * ReleaseCallback removes the entry. Permission answers go to one separately stored function. A
 * single mutex guards this shared state and is not held while a stored function runs.
 */
#include "platform/android/Callbacks.h"

#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/Log.h"

namespace rt::android {
namespace {

// The function is shared so that NativeCall can hold a copy that outlives the entry.
struct Entry {
    std::shared_ptr<CallbackFn> fn;
    std::shared_ptr<Global> object;
};

std::mutex mutex;
std::map<jlong, Entry> table;
jlong nextId = 1;
PermissionsAnswer permissionsAnswer;

void JNICALL NativeCall(JNIEnv* env, jclass, jlong id, jint event, jobject subject, jint number) {
    std::shared_ptr<CallbackFn> fn;
    {
        std::lock_guard lock(mutex);
        auto it = table.find(id);
        if (it != table.end()) fn = it->second.fn;
    }
    if (!fn) return;  // released: the dialog closed or the ad went before Java called
    try {
        (*fn)(env, id, static_cast<Event>(event), subject, number);
    } catch (const std::exception& e) {
        // Nothing native may unwind into the VM.
        Log::Info(std::string("A Java callback's native work failed: ") + e.what());
    } catch (...) {
        Log::Info("A Java callback's native work failed");
    }
    if (env->ExceptionCheck()) Failed(env, "A Java callback's native work");
}

void JNICALL NativePermissionsResult(JNIEnv* env, jclass, jint code, jobjectArray, jintArray results) {
    bool granted = false;
    // A null or empty result array counts as refused. Otherwise the first result decides, and 0
    // means granted.
    if (results && env->GetArrayLength(results) > 0) {
        jint first = -1;
        env->GetIntArrayRegion(results, 0, 1, &first);
        if (!Failed(env, "Reading the permission answer")) granted = first == 0;
    }
    PermissionsAnswer answer;
    {
        std::lock_guard lock(mutex);
        answer = permissionsAnswer;
    }
    // Called on a copy outside the lock, so the answer may itself call SetPermissionsAnswer
    // without deadlock.
    if (answer) answer(code, granted);
}

}  // namespace

MadeCallback MakeCallback(JNIEnv* env, Member proxyConstructor, CallbackFn fn) {
    jlong id;
    {
        std::lock_guard lock(mutex);
        // The proxy's constructor needs the id, so it is taken first. If creation fails, the
        // number is skipped and nothing is stored.
        id = nextId++;
    }
    Local<> object = CallObject(env, proxyConstructor, nullptr, {Long(id)});
    if (!object) return {};
    auto global = std::make_shared<Global>(env, object.get());
    if (!*global) {
        Log::Info("No global reference for a Java callback");
        return {};
    }
    // Read the reference before global is moved into the table, which then owns it until
    // ReleaseCallback.
    MadeCallback made{id, global->get()};
    std::lock_guard lock(mutex);
    table[id] = Entry{std::make_shared<CallbackFn>(std::move(fn)), std::move(global)};
    return made;
}

// An unknown or already released id does nothing.
void ReleaseCallback(jlong id) {
    Entry gone;
    {
        std::lock_guard lock(mutex);
        auto it = table.find(id);
        if (it == table.end()) return;
        gone = std::move(it->second);
        table.erase(it);
    }
    // The reference is deleted here, outside the lock; a call running now keeps its own copy of the work.
}

std::size_t LiveCallbacks() {
    std::lock_guard lock(mutex);
    return table.size();
}

void SetPermissionsAnswer(PermissionsAnswer answer) {
    std::lock_guard lock(mutex);
    permissionsAnswer = std::move(answer);
}

bool RegisterNatives(JNIEnv* env) {
    jclass owner = ClassOf(JavaClass::NativeCallback);
    if (!owner) return false;
    const JNINativeMethod methods[] = {
        {const_cast<char*>("call"), const_cast<char*>("(JILjava/lang/Object;I)V"), reinterpret_cast<void*>(&NativeCall)},
        {const_cast<char*>("permissionsResult"), const_cast<char*>("(I[Ljava/lang/String;[I)V"),
         reinterpret_cast<void*>(&NativePermissionsResult)},
    };
    env->RegisterNatives(owner, methods, 2);
    return !Failed(env, "Registering the native methods of NativeCallback");
}

}  // namespace rt::android
