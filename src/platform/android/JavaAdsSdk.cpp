/*
 * Drives the Java ads SDK from native ad objects. A public call posts a task that holds the ad
 * weakly, and the task does nothing if the ad is gone or destroyed by the time it runs; SDK events
 * come back through callbacks with the same check. Java views and loaded ads are touched only in
 * those UI thread tasks and events, while atomic flags carry the state that other threads read or
 * set. Destroy raises its flag at once and posts a last task that holds the ad strongly, to detach
 * and release what Java still has. The JavaActivity is held by reference and must outlive the ads
 * and the posted tasks.
 */
#include "platform/android/JavaAdsSdk.h"

#include <atomic>
#include <mutex>
#include <type_traits>
#include <vector>

#include "platform/android/Callbacks.h"
#include "platform/android/JavaApi.h"
#include "platform/core/Log.h"

namespace rt::android {
namespace {

// Gravity of the banner inside the activity's frame.
int GravityOf(AdPosition position) {
    // The values of Android's Gravity constants. A vertical and a horizontal one are joined by OR:
    // Bottom is 80 | 1 = 81, TopRight is 48 | 5 = 53. Center (17) already covers both axes.
    constexpr int top = 48, bottom = 80, left = 3, right = 5, centerH = 1, center = 17;
    switch (position) {
        case AdPosition::Top: return top | centerH;
        case AdPosition::Bottom: return bottom | centerH;
        case AdPosition::TopLeft: return top | left;
        case AdPosition::TopRight: return top | right;
        case AdPosition::BottomLeft: return bottom | left;
        case AdPosition::BottomRight: return bottom | right;
        case AdPosition::Center: return center;
    }
    // Reached only by a value outside the enumeration, which is placed like Bottom.
    return bottom | centerH;
}

// Falls back to a fixed text when there is no error object, when getMessage fails and when it
// returns null, so listeners get a message in each case.
std::string MessageOf(JNIEnv* e, jobject error) {
    if (!error) return "unknown error";
    Local<> text = CallObject(e, Member::AdErrorGetMessage, error);
    return text ? FromJava(e, static_cast<jstring>(text.get())) : std::string("unknown error");
}

// UI thread. Sets the child-directed tag for the coming load and builds the request with its extras.
Local<> BuildRequest(JNIEnv* e, const AdRequest& request) {
    Local<> tag = CallObject(e, Member::RequestConfigurationBuilderNew, nullptr);
    jint value = 0;
    if (!tag || !CallInt(e, request.ChildDirected() ? Member::RequestConfigurationTagTrue : Member::RequestConfigurationTagFalse,
                         nullptr, {}, value))
        return {};
    Local<> tagged = CallObject(e, Member::RequestConfigurationBuilderSetChildDirected, tag.get(), {Int(value)});
    Local<> configuration = tagged ? CallObject(e, Member::RequestConfigurationBuilderBuild, tag.get()) : Local<>();
    if (!configuration || !CallVoid(e, Member::MobileAdsSetRequestConfiguration, nullptr, {Obj(configuration.get())}))
        return {};
    Local<> builder = CallObject(e, Member::AdRequestBuilderNew, nullptr);
    if (!builder) return {};
    // The adapter bundle is attached only when there is something to put in it.
    if (!request.Extras().empty()) {
        Local<> extras = CallObject(e, Member::BundleNew, nullptr);
        if (!extras) return {};
        for (const auto& [key, text] : request.Extras()) {
            Local<jstring> k = JavaString(e, key), v = JavaString(e, text);
            if (!k || !v || !CallVoid(e, Member::BundlePutString, extras.get(), {Obj(k.get()), Obj(v.get())})) return {};
        }
        if (!CallObject(e, Member::AdRequestBuilderAddNetworkExtras, builder.get(),
                        {Obj(ClassOf(JavaClass::AdMobAdapter)), Obj(extras.get())}))
            return {};
    }
    return CallObject(e, Member::AdRequestBuilderBuild, builder.get());
}

// The Java callbacks an ad holds, released together.
class HeldCallbacks {
public:
    // Covers an ad that is let go without Destroy: its callbacks leave the table along with it.
    ~HeldCallbacks() { ReleaseAll(); }
    void Add(jlong id) {
        std::lock_guard lock(mutex);
        ids.push_back(id);
    }
    void Release(jlong id) {
        ReleaseCallback(id);
        std::lock_guard lock(mutex);
        std::erase(ids, id);
    }
    // The ids are swapped out under the lock and released after it, so the lock is not held while
    // ReleaseCallback runs. An id added meanwhile goes into the emptied list and stays held.
    void ReleaseAll() {
        std::vector<jlong> gone;
        {
            std::lock_guard lock(mutex);
            gone.swap(ids);
        }
        for (jlong id : gone) ReleaseCallback(id);
    }

private:
    std::mutex mutex;
    std::vector<jlong> ids;
};

// A banner whose Java view is made later, on the UI thread. Until Make succeeds the view is empty,
// and tasks that need it do nothing. It must be owned by a shared_ptr before Start, since its
// tasks find it through weak_from_this.
class JavaBanner : public BannerView, public std::enable_shared_from_this<JavaBanner> {
public:
    JavaBanner(JavaActivity& activity, std::string unitId, AdSize size, AdPosition position)
        : activity(activity), unitId(std::move(unitId)), size(size), position(position) {}

    // After construction: makes the view on the UI thread.
    void Start() {
        OnUi([](JavaBanner& self, JNIEnv* e) { self.Make(e); });
    }
    void LoadAd(const AdRequest& request) override {
        OnUi([request](JavaBanner& self, JNIEnv* e) {
            if (!self.view) return;
            Local<> built = BuildRequest(e, request);
            if (built) CallVoid(e, Member::AdViewLoadAd, self.view.get(), {Obj(built.get())});
        });
    }
    // 0 and 8 are Android's View.VISIBLE and View.GONE; a gone view takes no room in the layout.
    void Show() override { SetVisibility(0); }
    void Hide() override { SetVisibility(8); }
    void SetPosition(AdPosition where) override {
        OnUi([where](JavaBanner& self, JNIEnv* e) {
            // Stored even while there is no view, so that Make places the banner at the latest
            // position.
            self.position = where;
            if (!self.view) return;
            // A width and height of -2 are Android's WRAP_CONTENT: the frame takes the size of the
            // ad, and the gravity places it.
            Local<> params = CallObject(e, Member::FrameLayoutParamsNew, nullptr, {Int(-2), Int(-2), Int(GravityOf(where))});
            if (params) CallVoid(e, Member::AdViewSetLayoutParams, self.view.get(), {Obj(params.get())});
        });
    }
    void Destroy() override {
        // The exchange lets one caller through, even when two threads call at the same time. From
        // here on, queued tasks and arriving events see the flag and do nothing, before Unmake has
        // run.
        if (destroyed.exchange(true)) return;
        // Held by the task, so the view goes even when the game has let the banner go.
        auto self = shared_from_this();
        activity.RunOnUiThread([self] {
            ThreadEnv env;
            if (env) self->Unmake(env.get());
        });
    }
    // Any thread: the size is made afresh, so nothing is shared with the UI thread's view.
    float GetHeightInPixels() override {
        ThreadEnv env;
        if (!env) return 0;
        // The SDK turns the height into pixels for the activity's screen. If either call fails the
        // answer is 0.
        Local<> sized = CallObject(env.get(), Member::AdSizeNew, nullptr, {Int(size.width), Int(size.height)});
        jint pixels = 0;
        if (!sized || !CallInt(env.get(), Member::AdSizeHeightInPixels, sized.get(), {Obj(activity.Object())}, pixels))
            return 0;
        return static_cast<float>(pixels);
    }

private:
    // The flag is checked when the task runs, not when it is posted, so work queued before Destroy
    // is dropped too. The weak pointer keeps a waiting task from prolonging the banner's life.
    template <class F>
    void OnUi(F work) {
        std::weak_ptr<JavaBanner> weak = weak_from_this();
        activity.RunOnUiThread([weak, work] {
            auto self = weak.lock();
            if (!self || self->destroyed) return;
            ThreadEnv env;
            if (env) work(*self, env.get());
        });
    }
    void SetVisibility(int visibility) {
        OnUi([visibility](JavaBanner& self, JNIEnv* e) {
            if (self.view) CallVoid(e, Member::AdViewSetVisibility, self.view.get(), {Int(visibility)});
        });
    }
    void Make(JNIEnv* e) {
        Local<> made = CallObject(e, Member::AdViewNew, nullptr, {Obj(activity.Object())});
        Local<> sized = CallObject(e, Member::AdSizeNew, nullptr, {Int(size.width), Int(size.height)});
        Local<jstring> unit = JavaString(e, unitId);
        if (!made || !sized || !unit) return;
        // Weak on purpose: the callback table would otherwise keep the banner alive, and the
        // banner is what releases the callback when it is destroyed.
        std::weak_ptr<JavaBanner> weak = weak_from_this();
        MadeCallback listener = MakeCallback(e, Member::NativeAdListenerNew,
                                             [weak](JNIEnv* env, jlong, Event event, jobject subject, int) {
                                                 auto self = weak.lock();
                                                 if (self && !self->destroyed) self->On(env, event, subject);
                                             });
        if (!listener.id) return;
        callbacks.Add(listener.id);
        Local<> params = CallObject(e, Member::FrameLayoutParamsNew, nullptr, {Int(-2), Int(-2), Int(GravityOf(position))});
        // The chain stops at the first failure. Size and unit id are set first because the SDK
        // wants both before a load, and params is tested just before the call that needs it.
        if (!CallVoid(e, Member::AdViewSetAdSize, made.get(), {Obj(sized.get())}) ||
            !CallVoid(e, Member::AdViewSetAdUnitId, made.get(), {Obj(unit.get())}) ||
            !CallVoid(e, Member::AdViewSetAdListener, made.get(), {Obj(listener.object)}) || !params ||
            !CallVoid(e, Member::ActivityAddContentView, activity.Object(), {Obj(made.get()), Obj(params.get())})) {
            Log::Info("The banner view could not be made");
            callbacks.ReleaseAll();
            return;
        }
        // Set last, so a non-empty view means that the banner is fully configured and is in the
        // activity.
        view = Global(e, made.get());
    }
    // The listener is taken off before the view is destroyed, and the callbacks are released last,
    // when the view no longer refers to them. Without a view, as when Destroy came before Make,
    // only the release remains.
    void Unmake(JNIEnv* e) {
        if (view) {
            CallVoid(e, Member::AdViewSetAdListener, view.get(), {Obj(nullptr)});
            CallVoid(e, Member::AdViewDestroy, view.get());
            Local<> parent = CallObject(e, Member::AdViewGetParent, view.get());
            // getParent returns a ViewParent, which need not be a ViewGroup, while removeView
            // belongs to ViewGroup; hence the type check before the call.
            if (parent && e->IsInstanceOf(parent.get(), ClassOf(JavaClass::ViewGroup)))
                CallVoid(e, Member::ViewGroupRemoveView, parent.get(), {Obj(view.get())});
        }
        view.Reset();
        callbacks.ReleaseAll();
    }
    // The subject is read only for FailedToLoad, where it is the error. Events without a case here
    // are ignored.
    void On(JNIEnv* e, Event event, jobject subject) {
        switch (event) {
            case Event::Loaded: OnAdLoaded(); break;
            case Event::FailedToLoad: OnAdFailedToLoad(MessageOf(e, subject)); break;
            case Event::Opened: OnAdOpening(); break;
            case Event::Closed: OnAdClosed(); break;
            default: break;
        }
    }

    JavaActivity& activity;
    const std::string unitId;
    const AdSize size;
    AdPosition position;  // the UI thread's
    std::atomic<bool> destroyed{false};
    Global view;          // the UI thread's
    HeldCallbacks callbacks;
};

// The interstitial and the rewarded ad: loaded through the SDK's static load, shown once.
template <class Base>
class JavaFullScreenAd : public Base, public std::enable_shared_from_this<JavaFullScreenAd<Base>> {
    // Picks the Java members at compile time, so one class serves both kinds. Calls into Base are
    // written with this-> because Base depends on the template parameter and plain names would not
    // be looked up in it.
    static constexpr bool rewarded = std::is_same_v<Base, RewardedAd>;

public:
    JavaFullScreenAd(JavaActivity& activity, std::string unitId) : activity(activity), unitId(std::move(unitId)) {}

    void LoadAd(const AdRequest& request) override {
        OnUi([request](JavaFullScreenAd& self, JNIEnv* e) { self.Load(e, request); });
    }
    bool IsLoaded() override { return loaded; }
    void Show() override {
        OnUi([](JavaFullScreenAd& self, JNIEnv* e) { self.ShowNow(e); });
    }
    void Destroy() override {
        // The first call alone goes on. The strong self keeps the ad alive until the task has
        // taken the callback off the Java ad; the reset and the release run even if there was no
        // ad to detach.
        if (destroyed.exchange(true)) return;
        loaded = false;
        auto self = this->shared_from_this();
        activity.RunOnUiThread([self] {
            ThreadEnv env;
            if (env && self->ad)
                CallVoid(env.get(), rewarded ? Member::RewardedAdSetCallback : Member::InterstitialAdSetCallback,
                         self->ad.get(), {Obj(nullptr)});
            self->ad.Reset();
            self->callbacks.ReleaseAll();
        });
    }

private:
    template <class F>
    void OnUi(F work) {
        std::weak_ptr<JavaFullScreenAd> weak = this->weak_from_this();
        activity.RunOnUiThread([weak, work] {
            auto self = weak.lock();
            if (!self || self->destroyed) return;
            ThreadEnv env;
            if (env) work(*self, env.get());
        });
    }
    // Used for the load, screen and reward callbacks alike. The id Java passes back is handed to
    // On, which can then release exactly the callback that answered.
    CallbackFn Forward() {
        std::weak_ptr<JavaFullScreenAd> weak = this->weak_from_this();
        return [weak](JNIEnv* env, jlong self, Event event, jobject subject, int) {
            auto ad = weak.lock();
            if (ad && !ad->destroyed) ad->On(env, self, event, subject);
        };
    }
    void Load(JNIEnv* e, const AdRequest& request) {
        // Cleared before the ad is dropped, so IsLoaded does not promise an ad that is gone. A new
        // load therefore gives up an ad that was ready but not shown.
        loaded = false;
        ad.Reset();
        Local<> built = BuildRequest(e, request);
        Local<jstring> unit = JavaString(e, unitId);
        if (!built || !unit) return;
        MadeCallback answer =
            MakeCallback(e, rewarded ? Member::NativeRewardedLoadNew : Member::NativeInterstitialLoadNew, Forward());
        if (!answer.id) return;
        // Held before the load starts, so an answer that comes during the call finds its id in the
        // list. If the call itself fails no answer will come, and the id is released at once.
        callbacks.Add(answer.id);
        if (!CallVoid(e, rewarded ? Member::RewardedAdLoad : Member::InterstitialAdLoad, nullptr,
                      {Obj(activity.Object()), Obj(unit.get()), Obj(built.get()), Obj(answer.object)}))
            callbacks.Release(answer.id);
    }
    void ShowNow(JNIEnv* e) {
        if (!ad || !loaded) {
            this->OnAdFailedToShow("The ad is not loaded");
            return;
        }
        // An ad is shown once, so readiness ends before the call. With two Show calls in a row,
        // the second finds loaded false and reports that the ad is not loaded.
        loaded = false;
        bool shown;
        if constexpr (rewarded) {
            // The reward has a callback of its own because the SDK takes its listener as an
            // argument of show, apart from the screen callback set after loading.
            MadeCallback reward = MakeCallback(e, Member::NativeCallbackNew, Forward());
            if (!reward.id) return this->OnAdFailedToShow("No reward listener");
            callbacks.Add(reward.id);
            shown = CallVoid(e, Member::RewardedAdShow, ad.get(), {Obj(activity.Object()), Obj(reward.object)});
        } else {
            shown = CallVoid(e, Member::InterstitialAdShow, ad.get(), {Obj(activity.Object())});
        }
        if (!shown) this->OnAdFailedToShow("The SDK refused to show the ad");
    }
    void On(JNIEnv* e, jlong id, Event event, jobject subject) {
        switch (event) {
            case Event::Loaded: {
                // The load has answered, so its callback is done; releasing it from inside itself
                // is allowed.
                callbacks.Release(id);
                MadeCallback screen = MakeCallback(e, Member::NativeFullScreenNew, Forward());
                if (!screen.id) return;
                callbacks.Add(screen.id);
                // The screen callback must be on the ad before it counts as loaded, or a show
                // could begin with nobody told of its opening and closing.
                if (!CallVoid(e, rewarded ? Member::RewardedAdSetCallback : Member::InterstitialAdSetCallback, subject,
                              {Obj(screen.object)})) {
                    callbacks.Release(screen.id);
                    this->OnAdFailedToLoad("The loaded ad took no callback");
                    return;
                }
                // The subject is valid only during this call, so a global reference is taken. Both
                // ad and loaded are set before OnAdLoaded because a listener that calls Show
                // there, on the UI thread, gets ShowNow at once.
                ad = Global(e, subject);
                loaded = true;
                this->OnAdLoaded();
                break;
            }
            case Event::FailedToLoad:
                callbacks.Release(id);
                this->OnAdFailedToLoad(MessageOf(e, subject));
                break;
            case Event::Showed: this->OnAdOpening(); break;
            case Event::FailedToShow: this->OnAdFailedToShow(MessageOf(e, subject)); break;
            case Event::Closed:
                // A shown ad is done with: its callbacks go, the next load makes new ones.
                ad.Reset();
                // Released before OnAdClosed: a listener that loads the next ad there runs Load at
                // once, and a release after it would take the new load's callback too.
                callbacks.ReleaseAll();
                this->OnAdClosed();
                break;
            case Event::Reward:
                if constexpr (rewarded) {
                    // A type that cannot be read becomes an empty string and an amount that cannot
                    // be read stays 0; the reward is reported either way.
                    Local<> type = CallObject(e, Member::RewardItemGetType, subject);
                    jint amount = 0;
                    CallInt(e, Member::RewardItemGetAmount, subject, {}, amount);
                    this->OnUserEarnedReward(type ? FromJava(e, static_cast<jstring>(type.get())) : std::string(),
                                             static_cast<double>(amount));
                }
                break;
            default: break;
        }
    }

    JavaActivity& activity;
    const std::string unitId;
    std::atomic<bool> destroyed{false};
    std::atomic<bool> loaded{false};
    Global ad;  // the UI thread's
    HeldCallbacks callbacks;
};

}  // namespace

void JavaAdsSdk::Initialize(const std::string& appId, std::function<void()> onInitialized) {
    Log::Info("Ads SDK initialising for app " + appId + " (its id is read from the manifest)");
    // The task keeps a pointer to the activity rather than to this object, so it does not need the
    // JavaAdsSdk to be alive when it runs.
    JavaActivity* host = &activity;
    activity.RunOnUiThread([host, onInitialized = std::move(onInitialized)] {
        ThreadEnv env;
        if (!env) return;
        MadeCallback listener = MakeCallback(env.get(), Member::NativeCallbackNew,
                                             [onInitialized](JNIEnv*, jlong self, Event event, jobject, int) {
                                                 if (event != Event::Initialized) return;
                                                 // The event is expected once, so the listener goes
                                                 // before the game is told. An empty onInitialized is
                                                 // accepted.
                                                 ReleaseCallback(self);
                                                 if (onInitialized) onInitialized();
                                             });
        if (!listener.id) return;
        if (!CallVoid(env.get(), Member::MobileAdsInitialize, nullptr, {Obj(host->Object()), Obj(listener.object)}))
            ReleaseCallback(listener.id);
    });
}

std::shared_ptr<BannerView> JavaAdsSdk::CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) {
    // Shared ownership must exist before Start. The banner is returned without waiting for its
    // view when the caller is not on the UI thread; loads posted later by the same thread queue
    // behind Make.
    auto banner = std::make_shared<JavaBanner>(activity, unitId, size, position);
    banner->Start();
    return banner;
}

std::shared_ptr<InterstitialAd> JavaAdsSdk::CreateInterstitialAd(const std::string& unitId) {
    // Nothing is made in Java yet; the first LoadAd does that.
    return std::make_shared<JavaFullScreenAd<InterstitialAd>>(activity, unitId);
}

std::shared_ptr<RewardedAd> JavaAdsSdk::CreateRewardedAd(const std::string& unitId) {
    return std::make_shared<JavaFullScreenAd<RewardedAd>>(activity, unitId);
}

}  // namespace rt::android
