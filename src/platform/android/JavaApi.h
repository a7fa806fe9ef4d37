// Every Java class, method and field the port calls, with its JNI signature, in one table; looked up once
// and kept. The calls go through Call, which checks for an exception after each one.
#pragma once

#include <jni.h>

#include <initializer_list>
#include <span>

#include "platform/android/Jni.h"

namespace rt::android {

enum class JavaClass {
    Activity,
    GameActivity,
    NativeCallback,
    NativeAdListener,
    NativeInterstitialLoad,
    NativeRewardedLoad,
    NativeFullScreen,
    AlertDialogBuilder,
    AlertDialog,
    Uri,
    Intent,
    System,
    BuildVersion,
    ContentValues,
    Integer,
    MediaStoreImages,
    ContentResolver,
    OutputStream,
    Environment,
    File,
    MediaScanner,
    String,
    MobileAds,
    RequestConfiguration,
    RequestConfigurationBuilder,
    AdRequestBuilder,
    Bundle,
    AdMobAdapter,
    AdView,
    AdSize,
    FrameLayoutParams,
    ViewGroup,
    AdError,
    InterstitialAd,
    RewardedAd,
    RewardItem,
    Count
};

enum class Member {
    GameActivityCurrent,
    ActivityRunOnUiThread,
    ActivityStartActivity,
    ActivityCheckSelfPermission,
    ActivityRequestPermissions,
    ActivityGetContentResolver,
    ActivityAddContentView,
    NativeCallbackNew,
    NativeAdListenerNew,
    NativeInterstitialLoadNew,
    NativeRewardedLoadNew,
    NativeFullScreenNew,
    BuilderNew,
    BuilderSetTitle,
    BuilderSetMessage,
    BuilderSetCancelable,
    BuilderSetPositiveButton,
    BuilderSetNegativeButton,
    BuilderSetOnDismissListener,
    BuilderCreate,
    DialogShow,
    UriParse,
    IntentActionView,
    IntentNew,
    SystemExit,
    BuildVersionSdkInt,
    ContentValuesNew,
    ContentValuesPutString,
    ContentValuesPutInteger,
    IntegerValueOf,
    MediaStoreExternalContentUri,
    ResolverInsert,
    ResolverOpenOutputStream,
    ResolverUpdate,
    ResolverDelete,
    OutputStreamWrite,
    OutputStreamClose,
    EnvironmentExternalStorage,
    FileAbsolutePath,
    MediaScannerScanFile,
    MobileAdsInitialize,
    MobileAdsSetRequestConfiguration,
    RequestConfigurationTagTrue,
    RequestConfigurationTagFalse,
    RequestConfigurationBuilderNew,
    RequestConfigurationBuilderSetChildDirected,
    RequestConfigurationBuilderBuild,
    AdRequestBuilderNew,
    AdRequestBuilderAddNetworkExtras,
    AdRequestBuilderBuild,
    BundleNew,
    BundlePutString,
    AdViewNew,
    AdViewSetAdSize,
    AdViewSetAdUnitId,
    AdViewSetAdListener,
    AdViewLoadAd,
    AdViewDestroy,
    AdViewSetVisibility,
    AdViewSetLayoutParams,
    AdViewGetParent,
    AdSizeNew,
    AdSizeHeightInPixels,
    FrameLayoutParamsNew,
    ViewGroupRemoveView,
    AdErrorGetMessage,
    InterstitialAdLoad,
    InterstitialAdSetCallback,
    InterstitialAdShow,
    RewardedAdLoad,
    RewardedAdSetCallback,
    RewardedAdShow,
    RewardItemGetType,
    RewardItemGetAmount,
    Count
};

enum class MemberKind { Constructor, Method, StaticMethod, StaticField };

struct ClassSpec {
    JavaClass id;
    const char* name;  // as JNI spells it: "android/app/AlertDialog$Builder"
};

struct MemberSpec {
    Member id;
    JavaClass owner;
    MemberKind kind;
    const char* name;       // "<init>" for a constructor
    const char* signature;  // the JNI type signature; a field's is its type
};

std::span<const ClassSpec> JavaClasses();
std::span<const MemberSpec> JavaMembers();
const ClassSpec& SpecOf(JavaClass c);
const MemberSpec& SpecOf(Member m);

// Looks every class and member up; false, each missing one logged, when any is missing. The classes are
// kept as global references for the life of the process. Any thread, once, before the first Call.
bool LoadJavaApi(JNIEnv* env);
bool JavaApiLoaded();
jclass ClassOf(JavaClass c);

// One call, constructor or static field read of the table. target is the object for a method and
// ignored otherwise. ok is false (and the exception logged as "Java call Class.member") when it threw or
// the table is not loaded; an object result comes back as a local reference the caller owns.
struct CallResult {
    bool ok = false;
    jvalue value{};
};
CallResult Call(JNIEnv* env, Member m, jobject target, std::initializer_list<jvalue> args = {});

// The usual shapes of Call.
bool CallVoid(JNIEnv* env, Member m, jobject target, std::initializer_list<jvalue> args = {});
Local<> CallObject(JNIEnv* env, Member m, jobject target, std::initializer_list<jvalue> args = {});
bool CallInt(JNIEnv* env, Member m, jobject target, std::initializer_list<jvalue> args, jint& out);

}  // namespace rt::android
