#include "android/JavaHarness.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/android/JavaApi.h"
#include "platform/android/Jni.h"

// The VM handles SIGSEGV itself (implicit null checks, safepoint polls): the sanitizers must leave that signal
// to it. What the VM allocates and never frees is its own, not a leak of ours.
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\n"; }

namespace rt::test {
namespace {

std::mutex messagesMutex;
std::string messages;

// vsnprintf returns the length the whole text would have had, so the count is capped at what the
// buffer holds: for a message of 3000 characters n is 3000 and 2047 are appended. A negative n
// appends nothing. The lock is there because the VM may print from a thread of its own.
jint JNICALL Printed(FILE*, const char* format, va_list args) {
    char buffer[2048];
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    std::lock_guard lock(messagesMutex);
    messages.append(buffer, n > 0 ? std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1) : 0);
    return n;
}

JavaVM* StartVm() {
    std::vector<std::string> texts = {
        "-Djava.class.path=" DRESSUP_JAVA_CLASSES,
        "-Xcheck:jni",  // every JNI call checked: a pending exception, a wrong type, a stale reference
        "-Xrs",         // the test runner's signals stay the test runner's
        // As few threads of the VM's own as will do: no compiler threads (the harness's Java is small and runs
        // interpreted), no listener for debuggers, one collector thread. Their work among themselves is the VM's
        // business, and built without ThreadSanitizer it reads as races.
        "-Xint", "-XX:+DisableAttachMechanism", "-XX:+UseSerialGC", "-Xmx64m", "-XX:-UsePerfData",
        "-Djava.security.manager=allow",  // so the exit test can stop System.exit
    };
    std::vector<JavaVMOption> options;
    // The options point into the strings of texts, so t must be a reference and texts must stay
    // unchanged until the VM is created.
    for (auto& t : texts) options.push_back(JavaVMOption{t.data(), nullptr});
    options.push_back(JavaVMOption{const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&Printed)});
    // JNI_FALSE means an option the VM does not know makes the start fail instead of being
    // skipped.
    JavaVMInitArgs args{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
    // A member the stand-ins lack is logged by name; the VM stays up so the signature test can say which.
    android::RegisterJava(vm, env);
    return vm;
}

jvalue CallStatic(const char* cls, const char* name, const char* sig, std::initializer_list<jvalue> args = {}) {
    JNIEnv* e = HarnessEnv();
    jvalue out{};
    if (!e) return out;
    jclass c = e->FindClass(cls);
    if (android::Failed(e, std::string("harness: finding ") + cls) || !c) {
        ADD_FAILURE() << "no class " << cls;
        return out;
    }
    jmethodID m = e->GetStaticMethodID(c, name, sig);
    if (android::Failed(e, std::string("harness: finding ") + name) || !m) {
        ADD_FAILURE() << "no method " << cls << "." << name << sig;
        e->DeleteLocalRef(c);
        return out;
    }
    const std::string_view s(sig);
    // The character after the closing parenthesis is the return type: "(I)Z" gives 'Z' and reads
    // out.z, while "(Ljava/lang/String;)[B" gives '[' and takes the object branch.
    const char ret = s[s.find(')') + 1];
    const jvalue* a = args.size() ? args.begin() : nullptr;
    if (ret == 'V') e->CallStaticVoidMethodA(c, m, a);
    else if (ret == 'Z') out.z = e->CallStaticBooleanMethodA(c, m, a);
    else if (ret == 'I') out.i = e->CallStaticIntMethodA(c, m, a);
    else out.l = e->CallStaticObjectMethodA(c, m, a);
    if (android::Failed(e, std::string("harness: ") + cls + "." + name)) ADD_FAILURE() << cls << "." << name << " threw";
    e->DeleteLocalRef(c);
    return out;
}

// The text is copied out before the local reference to the Java string is deleted.
std::string StaticString(const char* cls, const char* name, const char* sig, std::initializer_list<jvalue> args = {}) {
    JNIEnv* e = HarnessEnv();
    jobject s = CallStatic(cls, name, sig, args).l;
    std::string text = android::FromJava(e, static_cast<jstring>(s));
    if (s) e->DeleteLocalRef(s);
    return text;
}

void SetStatic(const char* cls, const char* field, const char* sig, jvalue v) {
    JNIEnv* e = HarnessEnv();
    if (!e) return;
    jclass c = e->FindClass(cls);
    jfieldID f = e->GetStaticFieldID(c, field, sig);
    // ASSERT_TRUE leaves only this function when it fails; the calling test records the failure
    // and runs on.
    ASSERT_TRUE(f) << cls << "." << field;
    if (sig[0] == 'I') e->SetStaticIntField(c, f, v.i);
    else if (sig[0] == 'Z') e->SetStaticBooleanField(c, f, v.z);
    else e->SetStaticObjectField(c, f, v.l);
    e->DeleteLocalRef(c);
}

}  // namespace

JNIEnv* HarnessEnv() {
    // Initialised once, even if threads race for it. A failed start is kept as well: later calls
    // do not try again, they add a failure and return null. StartVm must not call HarnessEnv, as
    // that would re-enter this initialisation.
    static JavaVM* vm = StartVm();
    if (!vm) {
        ADD_FAILURE() << "the Java VM did not start: " << TakeVmMessages();
        return nullptr;
    }
    void* env = nullptr;
    // GetEnv attaches nothing, so on a thread that is not attached to the VM the result is null.
    vm->GetEnv(&env, JNI_VERSION_1_6);
    return static_cast<JNIEnv*>(env);
}

std::string TakeVmMessages() {
    std::lock_guard lock(messagesMutex);
    // Reading and clearing happen under one lock, so a message printed meanwhile goes to the next
    // take and is not lost.
    return std::exchange(messages, {});
}

// Without posts, the text is split into lines and joined again: "A\nActivity.runOnUiThread\nB"
// becomes "A\nB". Only a line that is exactly the post is dropped.
std::string TakeJournal(bool withPosts) {
    const std::string all = StaticString("standin/Journal", "take", "()Ljava/lang/String;");
    if (withPosts) return all;
    std::string kept;
    std::size_t start = 0;
    while (start <= all.size() && !all.empty()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        const std::string line = all.substr(start, end - start);
        if (line != "Activity.runOnUiThread") kept += (kept.empty() ? "" : "\n") + line;
        // After the last line end is all.size(), so start becomes one more than that and the loop
        // stops.
        start = end + 1;
    }
    return kept;
}
void FailNext(const std::string& prefix) {
    auto s = android::JavaString(HarnessEnv(), prefix);
    CallStatic("standin/Journal", "failNext", "(Ljava/lang/String;)V", {android::Obj(s.get())});
}
int StillHeld() { return CallStatic("standin/Journal", "stillHeld", "()I").i; }
int ThreadsNamed(const std::string& name) {
    auto s = android::JavaString(HarnessEnv(), name);
    return CallStatic("standin/Journal", "threadsNamed", "(Ljava/lang/String;)I", {android::Obj(s.get())}).i;
}
bool WaitUi() { return CallStatic("standin/Device", "waitIdle", "()Z").z; }
std::string TakeUncaught() { return StaticString("standin/Device", "takeUncaught", "()Ljava/lang/String;"); }
bool Press(int which) { return CallStatic("standin/Device", "press", "(I)Z", {android::Int(which)}).z; }
bool CancelDialog() { return CallStatic("standin/Device", "cancel", "()Z").z; }
bool AnswerPrompt(bool allow) { return CallStatic("standin/Device", "answer", "(Z)Z", {android::Bool(allow)}).z; }
bool CloseAd(bool watched) { return CallStatic("standin/AdService", "close", "(Z)Z", {android::Bool(watched)}).z; }
void SetFill(bool fill) { SetStatic("standin/AdService", "fill", "Z", android::Bool(fill)); }
void SetSdk(int sdk) { SetStatic("android/os/Build$VERSION", "SDK_INT", "I", android::Int(sdk)); }
void SetStorageRoot(const std::string& path) {
    auto s = android::JavaString(HarnessEnv(), path);
    SetStatic("standin/Device", "storageRoot", "Ljava/lang/String;", android::Obj(s.get()));
}
std::string MediaRow(const std::string& uri) {
    auto s = android::JavaString(HarnessEnv(), uri);
    return StaticString("android/content/ContentResolver", "rowOf", "(Ljava/lang/String;)Ljava/lang/String;",
                        {android::Obj(s.get())});
}
std::string MediaBytes(const std::string& uri) {
    JNIEnv* e = HarnessEnv();
    auto s = android::JavaString(e, uri);
    auto bytes = static_cast<jbyteArray>(
        CallStatic("android/content/ContentResolver", "bytesOf", "(Ljava/lang/String;)[B", {android::Obj(s.get())}).l);
    // A null array gives an empty string, the same result as an array of no bytes.
    if (!bytes) return {};
    std::string out(static_cast<std::size_t>(e->GetArrayLength(bytes)), '\0');
    e->GetByteArrayRegion(bytes, 0, static_cast<jsize>(out.size()), reinterpret_cast<jbyte*>(out.data()));
    e->DeleteLocalRef(bytes);
    return out;
}
void GuardExit() { CallStatic("standin/ExitGuard", "install", "()V"); }

// If the VM or the port's Java side is not there, the constructor returns with activity and
// services null; the destructor and Settle both allow for that.
Phone::Phone(AppInfo& facts, Preferences* preferences) {
    JNIEnv* e = HarnessEnv();
    if (!e) return;
    if (!android::JavaApiLoaded()) {
        ADD_FAILURE() << "the port's Java side did not load (a class or member it calls is missing; see the log)";
        return;
    }
    CallStatic("standin/Journal", "reset", "()V");
    CallStatic("standin/Device", "reset", "()V");
    CallStatic("standin/AdService", "reset", "()V");
    // The field is static in a VM that all tests of the process share, so a level set by an
    // earlier test must be put back.
    SetSdk(33);
    // As the phone starts an activity: made, then created.
    jclass c = e->FindClass("com/stylewheel/dressup/GameActivity");
    jobject made = e->NewObject(c, e->GetMethodID(c, "<init>", "()V"));
    e->CallVoidMethod(made, e->GetMethodID(c, "onCreate", "(Landroid/os/Bundle;)V"), nullptr);
    EXPECT_FALSE(android::Failed(e, "harness: creating the activity"));
    // A local reference is of use only on this thread and for a limited time; the destructor needs
    // the activity later, hence a global one.
    activity = e->NewGlobalRef(made);
    e->DeleteLocalRef(made);
    e->DeleteLocalRef(c);
    services = std::make_unique<android::AndroidServices>(e, facts, png, preferences);
    EXPECT_TRUE(services->Ready());
    // Discards what the start itself recorded, so a test's first take holds only its own calls.
    TakeJournal();
}

// Settle comes first so that work already posted runs while its services exist. The services then
// go before onDestroy, and the global reference last, since onDestroy is called through it.
Phone::~Phone() {
    JNIEnv* e = HarnessEnv();
    if (!e || !activity) return;
    Settle();
    services.reset();
    jclass c = e->GetObjectClass(activity);
    e->CallVoidMethod(activity, e->GetMethodID(c, "onDestroy", "()V"));
    android::Failed(e, "harness: destroying the activity");
    e->DeleteLocalRef(c);
    e->DeleteGlobalRef(activity);
}

// Work on one side can post to the other, so one pass is not enough: a main-thread callback that
// posts to the UI thread, which answers on the main thread, needs a second round. The number of
// rounds is fixed, and nothing checks that the queues are empty afterwards.
void Phone::Settle(const std::function<void()>& drain) {
    for (int round = 0; round < 6; ++round) {
        EXPECT_TRUE(WaitUi());
        if (services && services->gallery) services->gallery->WaitIdle();
        drain();
    }
}

}  // namespace rt::test
