/*
 * Holds the table of Java classes and members that native code uses, looks them all up once, and
 * makes the calls. The enumerations in JavaClass and Member serve directly as indexes into the
 * tables and into the cached ids, which compile-time checks on the order make possible.
 * LoadJavaApi fills the cache completely or leaves it unused, and until it succeeds Call logs and
 * skips what it is asked. Call picks the JNI function from the member's kind and the result type
 * in its signature; CallVoid, CallObject and CallInt wrap it for the three kinds of result.
 */
#include "platform/android/JavaApi.h"

#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace rt::android {
namespace {

using C = JavaClass;
using M = Member;
using K = MemberKind;

// Names are in the form FindClass takes: slashes between packages and a dollar sign before a
// nested class, as in android/app/AlertDialog$Builder. They are matched as text at run time, so a
// class that is renamed or stripped from the app still builds and is found missing only by
// LoadJavaApi. A new row goes at the same place as its entry in JavaClass.
constexpr ClassSpec classes[] = {
    {C::Activity, "android/app/Activity"},
    {C::GameActivity, "com/stylewheel/dressup/GameActivity"},
    {C::NativeCallback, "com/stylewheel/dressup/NativeCallback"},
    {C::NativeAdListener, "com/stylewheel/dressup/NativeAdListener"},
    {C::NativeInterstitialLoad, "com/stylewheel/dressup/NativeInterstitialLoad"},
    {C::NativeRewardedLoad, "com/stylewheel/dressup/NativeRewardedLoad"},
    {C::NativeFullScreen, "com/stylewheel/dressup/NativeFullScreen"},
    {C::AlertDialogBuilder, "android/app/AlertDialog$Builder"},
    {C::AlertDialog, "android/app/AlertDialog"},
    {C::Uri, "android/net/Uri"},
    {C::Intent, "android/content/Intent"},
    {C::System, "java/lang/System"},
    {C::BuildVersion, "android/os/Build$VERSION"},
    {C::ContentValues, "android/content/ContentValues"},
    {C::Integer, "java/lang/Integer"},
    {C::MediaStoreImages, "android/provider/MediaStore$Images$Media"},
    {C::ContentResolver, "android/content/ContentResolver"},
    {C::OutputStream, "java/io/OutputStream"},
    {C::Environment, "android/os/Environment"},
    {C::File, "java/io/File"},
    {C::MediaScanner, "android/media/MediaScannerConnection"},
    {C::String, "java/lang/String"},
    {C::MobileAds, "com/google/android/gms/ads/MobileAds"},
    {C::RequestConfiguration, "com/google/android/gms/ads/RequestConfiguration"},
    {C::RequestConfigurationBuilder, "com/google/android/gms/ads/RequestConfiguration$Builder"},
    {C::AdRequestBuilder, "com/google/android/gms/ads/AdRequest$Builder"},
    {C::Bundle, "android/os/Bundle"},
    {C::AdMobAdapter, "com/google/ads/mediation/admob/AdMobAdapter"},
    {C::AdView, "com/google/android/gms/ads/AdView"},
    {C::AdSize, "com/google/android/gms/ads/AdSize"},
    {C::FrameLayoutParams, "android/widget/FrameLayout$LayoutParams"},
    {C::ViewGroup, "android/view/ViewGroup"},
    {C::AdError, "com/google/android/gms/ads/AdError"},
    {C::InterstitialAd, "com/google/android/gms/ads/interstitial/InterstitialAd"},
    {C::RewardedAd, "com/google/android/gms/ads/rewarded/RewardedAd"},
    {C::RewardItem, "com/google/android/gms/ads/rewarded/RewardItem"},
};

constexpr MemberSpec members[] = {
    {M::GameActivityCurrent, C::GameActivity, K::StaticMethod, "current", "()Lcom/stylewheel/dressup/GameActivity;"},
    {M::ActivityRunOnUiThread, C::Activity, K::Method, "runOnUiThread", "(Ljava/lang/Runnable;)V"},
    {M::ActivityStartActivity, C::Activity, K::Method, "startActivity", "(Landroid/content/Intent;)V"},
    {M::ActivityCheckSelfPermission, C::Activity, K::Method, "checkSelfPermission", "(Ljava/lang/String;)I"},
    {M::ActivityRequestPermissions, C::Activity, K::Method, "requestPermissions", "([Ljava/lang/String;I)V"},
    {M::ActivityGetContentResolver, C::Activity, K::Method, "getContentResolver", "()Landroid/content/ContentResolver;"},
    {M::ActivityAddContentView, C::Activity, K::Method, "addContentView",
     "(Landroid/view/View;Landroid/view/ViewGroup$LayoutParams;)V"},
    {M::NativeCallbackNew, C::NativeCallback, K::Constructor, "<init>", "(J)V"},
    {M::NativeAdListenerNew, C::NativeAdListener, K::Constructor, "<init>", "(J)V"},
    {M::NativeInterstitialLoadNew, C::NativeInterstitialLoad, K::Constructor, "<init>", "(J)V"},
    {M::NativeRewardedLoadNew, C::NativeRewardedLoad, K::Constructor, "<init>", "(J)V"},
    {M::NativeFullScreenNew, C::NativeFullScreen, K::Constructor, "<init>", "(J)V"},
    {M::BuilderNew, C::AlertDialogBuilder, K::Constructor, "<init>", "(Landroid/content/Context;)V"},
    {M::BuilderSetTitle, C::AlertDialogBuilder, K::Method, "setTitle",
     "(Ljava/lang/CharSequence;)Landroid/app/AlertDialog$Builder;"},
    {M::BuilderSetMessage, C::AlertDialogBuilder, K::Method, "setMessage",
     "(Ljava/lang/CharSequence;)Landroid/app/AlertDialog$Builder;"},
    {M::BuilderSetCancelable, C::AlertDialogBuilder, K::Method, "setCancelable", "(Z)Landroid/app/AlertDialog$Builder;"},
    {M::BuilderSetPositiveButton, C::AlertDialogBuilder, K::Method, "setPositiveButton",
     "(Ljava/lang/CharSequence;Landroid/content/DialogInterface$OnClickListener;)Landroid/app/AlertDialog$Builder;"},
    {M::BuilderSetNegativeButton, C::AlertDialogBuilder, K::Method, "setNegativeButton",
     "(Ljava/lang/CharSequence;Landroid/content/DialogInterface$OnClickListener;)Landroid/app/AlertDialog$Builder;"},
    {M::BuilderSetOnDismissListener, C::AlertDialogBuilder, K::Method, "setOnDismissListener",
     "(Landroid/content/DialogInterface$OnDismissListener;)Landroid/app/AlertDialog$Builder;"},
    {M::BuilderCreate, C::AlertDialogBuilder, K::Method, "create", "()Landroid/app/AlertDialog;"},
    {M::DialogShow, C::AlertDialog, K::Method, "show", "()V"},
    {M::UriParse, C::Uri, K::StaticMethod, "parse", "(Ljava/lang/String;)Landroid/net/Uri;"},
    {M::IntentActionView, C::Intent, K::StaticField, "ACTION_VIEW", "Ljava/lang/String;"},
    {M::IntentNew, C::Intent, K::Constructor, "<init>", "(Ljava/lang/String;Landroid/net/Uri;)V"},
    {M::SystemExit, C::System, K::StaticMethod, "exit", "(I)V"},
    {M::BuildVersionSdkInt, C::BuildVersion, K::StaticField, "SDK_INT", "I"},
    {M::ContentValuesNew, C::ContentValues, K::Constructor, "<init>", "()V"},
    {M::ContentValuesPutString, C::ContentValues, K::Method, "put", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {M::ContentValuesPutInteger, C::ContentValues, K::Method, "put", "(Ljava/lang/String;Ljava/lang/Integer;)V"},
    {M::IntegerValueOf, C::Integer, K::StaticMethod, "valueOf", "(I)Ljava/lang/Integer;"},
    {M::MediaStoreExternalContentUri, C::MediaStoreImages, K::StaticField, "EXTERNAL_CONTENT_URI", "Landroid/net/Uri;"},
    {M::ResolverInsert, C::ContentResolver, K::Method, "insert",
     "(Landroid/net/Uri;Landroid/content/ContentValues;)Landroid/net/Uri;"},
    {M::ResolverOpenOutputStream, C::ContentResolver, K::Method, "openOutputStream",
     "(Landroid/net/Uri;)Ljava/io/OutputStream;"},
    {M::ResolverUpdate, C::ContentResolver, K::Method, "update",
     "(Landroid/net/Uri;Landroid/content/ContentValues;Ljava/lang/String;[Ljava/lang/String;)I"},
    {M::ResolverDelete, C::ContentResolver, K::Method, "delete", "(Landroid/net/Uri;Ljava/lang/String;[Ljava/lang/String;)I"},
    {M::OutputStreamWrite, C::OutputStream, K::Method, "write", "([B)V"},
    {M::OutputStreamClose, C::OutputStream, K::Method, "close", "()V"},
    {M::EnvironmentExternalStorage, C::Environment, K::StaticMethod, "getExternalStorageDirectory", "()Ljava/io/File;"},
    {M::FileAbsolutePath, C::File, K::Method, "getAbsolutePath", "()Ljava/lang/String;"},
    {M::MediaScannerScanFile, C::MediaScanner, K::StaticMethod, "scanFile",
     "(Landroid/content/Context;[Ljava/lang/String;[Ljava/lang/String;"
     "Landroid/media/MediaScannerConnection$OnScanCompletedListener;)V"},
    {M::MobileAdsInitialize, C::MobileAds, K::StaticMethod, "initialize",
     "(Landroid/content/Context;Lcom/google/android/gms/ads/initialization/OnInitializationCompleteListener;)V"},
    {M::MobileAdsSetRequestConfiguration, C::MobileAds, K::StaticMethod, "setRequestConfiguration",
     "(Lcom/google/android/gms/ads/RequestConfiguration;)V"},
    {M::RequestConfigurationTagTrue, C::RequestConfiguration, K::StaticField, "TAG_FOR_CHILD_DIRECTED_TREATMENT_TRUE", "I"},
    {M::RequestConfigurationTagFalse, C::RequestConfiguration, K::StaticField, "TAG_FOR_CHILD_DIRECTED_TREATMENT_FALSE",
     "I"},
    {M::RequestConfigurationBuilderNew, C::RequestConfigurationBuilder, K::Constructor, "<init>", "()V"},
    {M::RequestConfigurationBuilderSetChildDirected, C::RequestConfigurationBuilder, K::Method,
     "setTagForChildDirectedTreatment", "(I)Lcom/google/android/gms/ads/RequestConfiguration$Builder;"},
    {M::RequestConfigurationBuilderBuild, C::RequestConfigurationBuilder, K::Method, "build",
     "()Lcom/google/android/gms/ads/RequestConfiguration;"},
    {M::AdRequestBuilderNew, C::AdRequestBuilder, K::Constructor, "<init>", "()V"},
    {M::AdRequestBuilderAddNetworkExtras, C::AdRequestBuilder, K::Method, "addNetworkExtrasBundle",
     "(Ljava/lang/Class;Landroid/os/Bundle;)Lcom/google/android/gms/ads/AdRequest$Builder;"},
    {M::AdRequestBuilderBuild, C::AdRequestBuilder, K::Method, "build", "()Lcom/google/android/gms/ads/AdRequest;"},
    {M::BundleNew, C::Bundle, K::Constructor, "<init>", "()V"},
    {M::BundlePutString, C::Bundle, K::Method, "putString", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {M::AdViewNew, C::AdView, K::Constructor, "<init>", "(Landroid/content/Context;)V"},
    {M::AdViewSetAdSize, C::AdView, K::Method, "setAdSize", "(Lcom/google/android/gms/ads/AdSize;)V"},
    {M::AdViewSetAdUnitId, C::AdView, K::Method, "setAdUnitId", "(Ljava/lang/String;)V"},
    {M::AdViewSetAdListener, C::AdView, K::Method, "setAdListener", "(Lcom/google/android/gms/ads/AdListener;)V"},
    {M::AdViewLoadAd, C::AdView, K::Method, "loadAd", "(Lcom/google/android/gms/ads/AdRequest;)V"},
    {M::AdViewDestroy, C::AdView, K::Method, "destroy", "()V"},
    {M::AdViewSetVisibility, C::AdView, K::Method, "setVisibility", "(I)V"},
    {M::AdViewSetLayoutParams, C::AdView, K::Method, "setLayoutParams", "(Landroid/view/ViewGroup$LayoutParams;)V"},
    {M::AdViewGetParent, C::AdView, K::Method, "getParent", "()Landroid/view/ViewParent;"},
    {M::AdSizeNew, C::AdSize, K::Constructor, "<init>", "(II)V"},
    {M::AdSizeHeightInPixels, C::AdSize, K::Method, "getHeightInPixels", "(Landroid/content/Context;)I"},
    {M::FrameLayoutParamsNew, C::FrameLayoutParams, K::Constructor, "<init>", "(III)V"},
    {M::ViewGroupRemoveView, C::ViewGroup, K::Method, "removeView", "(Landroid/view/View;)V"},
    {M::AdErrorGetMessage, C::AdError, K::Method, "getMessage", "()Ljava/lang/String;"},
    {M::InterstitialAdLoad, C::InterstitialAd, K::StaticMethod, "load",
     "(Landroid/content/Context;Ljava/lang/String;Lcom/google/android/gms/ads/AdRequest;"
     "Lcom/google/android/gms/ads/interstitial/InterstitialAdLoadCallback;)V"},
    {M::InterstitialAdSetCallback, C::InterstitialAd, K::Method, "setFullScreenContentCallback",
     "(Lcom/google/android/gms/ads/FullScreenContentCallback;)V"},
    {M::InterstitialAdShow, C::InterstitialAd, K::Method, "show", "(Landroid/app/Activity;)V"},
    {M::RewardedAdLoad, C::RewardedAd, K::StaticMethod, "load",
     "(Landroid/content/Context;Ljava/lang/String;Lcom/google/android/gms/ads/AdRequest;"
     "Lcom/google/android/gms/ads/rewarded/RewardedAdLoadCallback;)V"},
    {M::RewardedAdSetCallback, C::RewardedAd, K::Method, "setFullScreenContentCallback",
     "(Lcom/google/android/gms/ads/FullScreenContentCallback;)V"},
    {M::RewardedAdShow, C::RewardedAd, K::Method, "show",
     "(Landroid/app/Activity;Lcom/google/android/gms/ads/OnUserEarnedRewardListener;)V"},
    {M::RewardItemGetType, C::RewardItem, K::Method, "getType", "()Ljava/lang/String;"},
    {M::RewardItemGetAmount, C::RewardItem, K::Method, "getAmount", "()I"},
};

// Lets SpecOf and the cache index by enumeration value without a search. If two neighbouring rows
// were swapped, the row at i would carry the value i + 1 and the check would fail; a missing or
// extra row fails here or in the comparison with Count.
constexpr bool InOrder() {
    for (std::size_t i = 0; i < std::size(classes); ++i)
        if (static_cast<std::size_t>(classes[i].id) != i) return false;
    for (std::size_t i = 0; i < std::size(members); ++i)
        if (static_cast<std::size_t>(members[i].id) != i) return false;
    return std::size(classes) == static_cast<std::size_t>(C::Count) && std::size(members) == static_cast<std::size_t>(M::Count);
}

// Call knows how to return nothing, an int or an object; any other result type would read as 0.
constexpr bool ResultsCallKnows() {
    for (const MemberSpec& m : members) {
        const std::string_view sig(m.signature);
        // The result type is the character after the closing bracket: in (II)V the bracket is at
        // 3, so the character at 4, V, is read. A field has no brackets and its first character is
        // the type. A method returning boolean, such as ()Z, is turned down here.
        const char ret = m.kind == K::StaticField ? sig.front() : sig[sig.find(')') + 1];
        if (ret != 'V' && ret != 'I' && ret != 'L' && ret != '[') return false;
    }
    return true;
}
// Both checks run in the compiler, so a table that breaks them does not build.
static_assert(ResultsCallKnows(), "every member returns nothing, an int or an object");
static_assert(InOrder(), "the tables list every class and member once, in the order of their enumerations");

// What one round of lookups finds. Methods and fields are both indexed by Member, and a member
// fills its place in just one of them; the other stays null.
struct Loaded {
    std::array<jclass, static_cast<std::size_t>(C::Count)> classes{};
    std::array<jmethodID, static_cast<std::size_t>(M::Count)> methods{};
    std::array<jfieldID, static_cast<std::size_t>(M::Count)> fields{};
};

// Written once, under the mutex and before loaded turns true, and only read after that. This is
// why Call and ClassOf can read it from any thread without taking the lock.
Loaded cache;
// Publishes the cache: a thread that reads true also sees the complete contents written before it.
std::atomic<bool> loaded{false};
// Keeps two threads from doing the lookups at the same time; the second waits, then finds loaded
// already true.
std::mutex loading;

// Text for the log, such as android/net/Uri.parse.
std::string NameOf(const MemberSpec& m) { return std::string(SpecOf(m.owner).name) + "." + m.name; }

}  // namespace

// The spans refer to constant tables with static lifetime, so they stay valid for the whole run
// and need no loading first.
std::span<const ClassSpec> JavaClasses() { return classes; }
std::span<const MemberSpec> JavaMembers() { return members; }
// A plain index with no range check: Count is not a valid argument, here or in the overload below.
const ClassSpec& SpecOf(JavaClass c) { return classes[static_cast<std::size_t>(c)]; }
const MemberSpec& SpecOf(Member m) { return members[static_cast<std::size_t>(m)]; }
bool JavaApiLoaded() { return loaded; }
// Null until loading has succeeded. The reference is the cache's own global one, so a caller uses
// it without deleting it.
jclass ClassOf(JavaClass c) { return loaded ? cache.classes[static_cast<std::size_t>(c)] : nullptr; }

// After a success, further calls return true at once; after a failure, the next call starts again
// from nothing. FindClass searches with the class loader of the Java code that called in. On a
// thread attached from native code that is the system loader, which does not know the app's own
// classes, so the call belongs on a thread that came from the app's Java code.
bool LoadJavaApi(JNIEnv* env) {
    std::lock_guard lock(loading);
    if (loaded) return true;
    bool all = true;
    // Collected aside, so that a partial result never reaches the cache.
    Loaded found;
    for (const ClassSpec& c : classes) {
        Local<jclass> local(env, env->FindClass(c.name));
        // A missing class leaves a Java exception pending, and most JNI functions must not be
        // called in that state, so the outcome is checked before the next lookup. The loop goes on
        // after a miss, so that one run logs all the missing classes.
        if (Failed(env, std::string("Looking up the Java class ") + c.name) || !local) {
            all = false;
            continue;
        }
        // Kept for the whole run: ids stay valid only while their class is held.
        found.classes[static_cast<std::size_t>(c.id)] = static_cast<jclass>(env->NewGlobalRef(local.get()));
    }
    for (const MemberSpec& m : members) {
        jclass owner = found.classes[static_cast<std::size_t>(m.owner)];
        // The class was already reported as missing and all is already false, so its members are
        // passed over without more log lines.
        if (!owner) continue;
        const auto i = static_cast<std::size_t>(m.id);
        const std::string what = "Looking up " + NameOf(m) + " " + m.signature;
        switch (m.kind) {
            // JNI looks up constructors as instance methods named <init>, so both kinds share one
            // call. Static methods and static fields have lookups of their own, and asking with
            // the wrong one fails even if the name and signature match.
            case K::Constructor:
            case K::Method:
                found.methods[i] = env->GetMethodID(owner, m.name, m.signature);
                break;
            case K::StaticMethod:
                found.methods[i] = env->GetStaticMethodID(owner, m.name, m.signature);
                break;
            case K::StaticField:
                found.fields[i] = env->GetStaticFieldID(owner, m.name, m.signature);
                break;
        }
        // One of the two places must be filled, whichever suits the kind. A single missing member
        // is enough to reject the whole load.
        if (Failed(env, what) || (!found.methods[i] && !found.fields[i])) all = false;
    }
    if (!all) {
        // The global references taken so far would otherwise stay for the whole run, and a later
        // attempt would take new ones. The method and field ids need no release.
        for (jclass c : found.classes)
            if (c) env->DeleteGlobalRef(c);
        Log::Info("The phone's Java side does not have what the game calls; its services stay off");
        return false;
    }
    // The order matters: with the flag set first, another thread could read ids that are not there
    // yet.
    cache = found;
    loaded = true;
    return true;
}

// Makes one Java call and reports through ok whether it went through. It stays false when the Java
// side is not loaded, when an instance method has no target and when the call fails in Java. JNI
// checks neither the number nor the types of the arguments, so the caller must pass them exactly
// as the signature lists them.
CallResult Call(JNIEnv* env, Member id, jobject target, std::initializer_list<jvalue> args) {
    CallResult r;
    const MemberSpec& m = SpecOf(id);
    if (!loaded) {
        Log::Info("Java call " + NameOf(m) + " skipped: the Java side is not loaded");
        return r;
    }
    const auto i = static_cast<std::size_t>(id);
    jclass owner = cache.classes[static_cast<std::size_t>(m.owner)];
    // Arguments go as an array of jvalue, which is why the JNI functions ending in A are used;
    // with no arguments the pointer is null.
    const jvalue* a = args.size() ? args.begin() : nullptr;
    const std::string_view sig(m.signature);
    const char ret = m.kind == K::StaticField ? sig.front() : sig[sig.find(')') + 1];
    // A Java array is an object too, so both letters take the object functions.
    const bool object = ret == 'L' || ret == '[';
    // JNI does not accept a null target for an instance method and may end the process, so it is
    // stopped here. Constructors and static members ignore target, and their callers pass null.
    if (m.kind != K::Constructor && m.kind != K::StaticMethod && m.kind != K::StaticField && !target) {
        Log::Info("Java call " + NameOf(m) + " skipped: no object to call it on");
        return r;
    }
    switch (m.kind) {
        // Chosen by kind and not by result letter: the signature ends in V, yet the call gives the
        // new object.
        case K::Constructor:
            r.value.l = env->NewObjectA(owner, cache.methods[i], a);
            break;
        // Read from Java on each call; only the field id is cached. A field that is not an object
        // is read as an int.
        case K::StaticField:
            if (object)
                r.value.l = env->GetStaticObjectField(owner, cache.fields[i]);
            else
                r.value.i = env->GetStaticIntField(owner, cache.fields[i]);
            break;
        // The three branches are all the results that the compile-time check lets into the table,
        // so a call is always made.
        case K::StaticMethod:
            if (ret == 'V')
                env->CallStaticVoidMethodA(owner, cache.methods[i], a);
            else if (object)
                r.value.l = env->CallStaticObjectMethodA(owner, cache.methods[i], a);
            else if (ret == 'I')
                r.value.i = env->CallStaticIntMethodA(owner, cache.methods[i], a);
            break;
        // These calls are virtual: an override in the target's own class runs, even though the id
        // was looked up on the class in the table.
        case K::Method:
            if (ret == 'V')
                env->CallVoidMethodA(target, cache.methods[i], a);
            else if (object)
                r.value.l = env->CallObjectMethodA(target, cache.methods[i], a);
            else if (ret == 'I')
                r.value.i = env->CallIntMethodA(target, cache.methods[i], a);
            break;
    }
    // After a Java exception the returned value means nothing, so a fresh result is given back
    // with ok false in place of r.
    if (Failed(env, "Java call " + NameOf(m))) {
        return CallResult{};
    }
    r.ok = true;
    return r;
}

// For calls whose success is all that matters; a result, if the member has one, is not passed on.
bool CallVoid(JNIEnv* env, Member m, jobject target, std::initializer_list<jvalue> args) {
    return Call(env, m, target, args).ok;
}

// Empty both when the call fails and when Java returns null, so a caller that tests only the
// object treats the two alike. A reference that is returned belongs to the Local, which ties it to
// this thread's env.
Local<> CallObject(JNIEnv* env, Member m, jobject target, std::initializer_list<jvalue> args) {
    CallResult r = Call(env, m, target, args);
    if (!r.ok) return {};
    return Local<>(env, r.value.l);
}

// On failure out keeps its value, so callers set a default first: GetHeightInPixels starts from 0
// and returns 0 if the SDK call fails. Use it only for members whose result is an int.
bool CallInt(JNIEnv* env, Member m, jobject target, std::initializer_list<jvalue> args, jint& out) {
    CallResult r = Call(env, m, target, args);
    if (r.ok) out = r.value.i;
    return r.ok;
}

}  // namespace rt::android
