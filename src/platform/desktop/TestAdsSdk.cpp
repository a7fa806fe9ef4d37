/*
 * Simulates an ads SDK: loads are recorded and answered after a latency, and loaded ads are laid
 * out, drawn and hit-tested over the game. All state lives in a Core shared by the SDK and its ads
 * and is guarded by one mutex, while events go to the ads through a TaskThread. A load sets
 * loaded, Show turns that into showing, and a tap on the close button or the back key ends it.
 * Code that waits for the worker must release the mutex first, because load answers lock it.
 */
#include "platform/desktop/TestAdsSdk.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/core/Texts.h"

namespace rt::desktop {

using Clock = std::chrono::steady_clock;

// Only these exact lower-case words match; other text, "Fill" or an empty string included, gives
// nullopt.
std::optional<AdsMode> ParseAdsMode(const std::string& text) {
    if (text == "fill") {
        return AdsMode::Fill;
    }
    if (text == "nofill") {
        return AdsMode::NoFill;
    }
    if (text == "fail") {
        return AdsMode::Fail;
    }
    if (text == "off") {
        return AdsMode::Off;
    }
    return std::nullopt;
}

namespace {

class TestBanner;
class TestInterstitial;
class TestRewarded;

}  // namespace

// Shared by the SDK and every ad it made; one lock guards all ad state. Handlers are never
// called with it held.
struct TestAdsSdk::Core {
    AdsMode mode;
    Clock::duration latency;
    Clock::duration rewardAfter;
    bool frameSynced = false;
    mutable std::mutex mutex;
    // Owned by the SDK and null once its destructor has begun. Ads keep the Core alive and may
    // outlive the SDK; what they post after that is dropped.
    TaskThread* worker = nullptr;
    std::vector<RecordedAdRequest> requests;
    std::vector<std::string> appIds;
    // Weak, so the caller that created an ad decides how long it lives; Live removes the expired
    // entries.
    std::vector<std::weak_ptr<TestBanner>> banners;
    std::vector<std::weak_ptr<TestInterstitial>> interstitials;
    std::vector<std::weak_ptr<TestRewarded>> rewardeds;
    float screenW = 1080;
    float screenH = 1920;
    // Whether the last press landed on a close button that was on offer. The release closes the ad
    // only if this is set.
    bool pressOnClose = false;
    // With frameSynced, answers waiting for their latency to pass in frame time (Advance), oldest first.
    struct Due {
        double secondsLeft;
        std::function<void()> task;
    };
    std::vector<Due> waiting;

    Core(AdsMode mode, Clock::duration latency, Clock::duration rewardAfter, bool frameSynced)
        : mode(mode), latency(latency), rewardAfter(rewardAfter), frameSynced(frameSynced) {}

    // Caller holds mutex.
    void PostLocked(std::function<void()> task, Clock::duration delay) {
        if (worker) {
            // Posting with the Core mutex held cannot deadlock: the worker runs tasks with its own
            // mutex released.
            worker->Post(std::move(task), delay);
        }
    }
    // An answer due after the latency: wall time, or with frameSynced frame time, so that a replay sees it in
    // the same frame however busy the machine is. Caller holds mutex.
    void PostAfterLatencyLocked(std::function<void()> task) {
        if (frameSynced) {
            waiting.push_back(Due{std::chrono::duration<double>(latency).count(), std::move(task)});
        } else {
            PostLocked(std::move(task), latency);
        }
    }
    // Hands the answers whose latency has passed to the worker, in the order they were asked; true if any.
    // Caller holds mutex.
    bool AdvanceLatencyLocked(double seconds) {
        bool any = false;
        for (auto it = waiting.begin(); it != waiting.end();) {
            it->secondsLeft -= seconds;
            // The tolerance absorbs the rounding of summed frame steps: 0.3 s counted in frames of
            // 1/60 s ends on the eighteenth even if a tiny remainder is left.
            if (it->secondsLeft <= 1e-9) {
                // A zero delay still queues the task behind those already due, so answers released
                // in the same frame keep their order.
                PostLocked(std::move(it->task), Clock::duration::zero());
                it = waiting.erase(it);
                any = true;
            } else {
                ++it;
            }
        }
        return any;
    }
    // With frameSynced, the events a call of the game or a tap causes have been delivered when that call returns,
    // so a replay sees them in the same frame. Caller does not hold mutex.
    void Settle() {
        // The pointer is copied under the lock but waited on without it, since a load answer
        // running on the worker needs the same mutex to finish.
        TaskThread* w = nullptr;
        {
            std::lock_guard lock(mutex);
            w = frameSynced ? worker : nullptr;
        }
        // A handler running on the worker may itself call Show; waiting there would mean waiting
        // for its own task to end.
        if (w && !w->IsCurrent()) w->WaitIdle();
    }
    // The desktop window stands for a tablet, 600 dp across its short side: a 320x50 dp banner
    // then fills the 60-pixel strip the landscape scenes keep free at the bottom.
    float Density() const { return std::min(screenW, screenH) / 600.0f; }
};

namespace {

using Core = TestAdsSdk::Core;

const char* FailureMessage(AdsMode mode) {
    return mode == AdsMode::NoFill ? "No fill" : "Network error (test ads are set to fail)";
}

// The load protocol common to the three formats: record, then answer after the latency unless
// the ad was destroyed or loaded again meanwhile.
template <class Ad>
void StartLoad(const std::shared_ptr<Core>& core, const std::shared_ptr<Ad>& ad, const char* format,
               const std::string& unitId, const AdRequest& request) {
    // The request is recorded before any check, so loads in Off mode or on a destroyed ad are
    // listed too, although neither is answered.
    std::lock_guard lock(core->mutex);
    core->requests.push_back(RecordedAdRequest{format, unitId, request.ChildDirected(), request.Extras()});
    std::string line = std::string("Test ad request: ") + format + " " + unitId + " child-directed " +
                       (request.ChildDirected() ? "true" : "false");
    for (const auto& [key, value] : request.Extras()) line += " " + key + "=" + value;
    Log::Info(line);
    if (ad->destroyed || core->mode == AdsMode::Off) {
        return;
    }
    // Loading again withdraws an ad that was ready, and raising the generation cancels the answer
    // still pending. After two quick loads the first answer carries 1, finds 2 and returns, so
    // only the second one is reported.
    ad->loaded = false;
    int generation = ++ad->generation;
    AdsMode mode = core->mode;
    // Weak references keep a pending answer from prolonging the ad's life. A strong Core reference
    // would also form a cycle through the waiting list.
    std::weak_ptr<Ad> weak = ad;
    core->PostAfterLatencyLocked(
        [weak, generation, mode, core = std::weak_ptr<Core>(core)] {
            // The strong references last until the handler returns, so the ad cannot vanish during
            // its own callback.
            auto self = weak.lock();
            auto c = core.lock();
            if (!self || !c) {
                return;
            }
            {
                std::lock_guard lock(c->mutex);
                if (self->destroyed || self->generation != generation) {
                    return;
                }
                // Set before the handler runs, so a handler that calls Show straight away finds
                // the ad ready.
                self->loaded = mode == AdsMode::Fill;
            }
            if (mode == AdsMode::Fill) {
                // Called after the inner lock has ended: handlers may call back into the ad, and
                // the mutex is not recursive.
                self->OnAdLoaded();
            } else {
                self->OnAdFailedToLoad(FailureMessage(mode));
            }
        });
}

// Runs fire(ad) on the worker at once, unless the ad is gone by then.
template <class Ad, class Fire>
void PostEvent(Core& core, const std::shared_ptr<Ad>& ad, Fire fire, Clock::duration delay = {}) {
    // Caller holds core.mutex, as PostLocked requires. Only the object's lifetime is checked when
    // the event runs, not its destroyed flag.
    std::weak_ptr<Ad> weak = ad;
    core.PostLocked(
        [weak, fire] {
            if (auto self = weak.lock()) {
                fire(*self);
            }
        },
        delay);
}

class TestBanner : public BannerView, public std::enable_shared_from_this<TestBanner> {
public:
    TestBanner(std::shared_ptr<Core> core, std::string unitId, AdSize size, AdPosition position)
        : core(std::move(core)), unitId(std::move(unitId)), size(size), position(position) {}

    // shared_from_this needs an ad already owned by a shared_ptr, which the SDK's Create methods
    // ensure.
    void LoadAd(const AdRequest& request) override { StartLoad(core, shared_from_this(), "banner", unitId, request); }
    void Show() override {
        std::lock_guard lock(core->mutex);
        // Only a flag: it may be set before the load is answered, and the banner appears once both
        // conditions hold.
        visible = true;
    }
    void Hide() override {
        std::lock_guard lock(core->mutex);
        visible = false;
    }
    void SetPosition(AdPosition p) override {
        std::lock_guard lock(core->mutex);
        position = p;
    }
    void Destroy() override {
        std::lock_guard lock(core->mutex);
        // Final: nothing resets this flag, pending answers are discarded, and later loads are
        // recorded but go no further.
        destroyed = true;
        loaded = false;
    }
    float GetHeightInPixels() override {
        std::lock_guard lock(core->mutex);
        // With a short side of 720 the density is 1.2, so a 50 dp banner is 60 pixels high. Area
        // rounds the same way, so this agrees with what is drawn.
        return std::round(static_cast<float>(size.height) * core->Density());
    }

    // Caller holds core->mutex.
    bool Drawn() const { return loaded && visible && !destroyed; }
    // Caller holds core->mutex. On a 1280x720 screen a 320x50 banner at the bottom becomes 384x60
    // pixels at x = (1280 - 384) / 2 = 448 and y = 720 - 60 = 660. The width is capped at the
    // screen's, the height is not.
    Rect Area() const {
        float d = core->Density();
        float w = std::min(core->screenW, static_cast<float>(size.width) * d);
        float h = std::round(static_cast<float>(size.height) * d);
        bool top = position == AdPosition::Top || position == AdPosition::TopLeft || position == AdPosition::TopRight;
        bool left = position == AdPosition::TopLeft || position == AdPosition::BottomLeft;
        bool right = position == AdPosition::TopRight || position == AdPosition::BottomRight;
        // Positions that name neither side are centred across the screen.
        float x = left ? 0 : right ? core->screenW - w : (core->screenW - w) / 2;
        // Whatever is neither Center nor one of the top positions goes to the bottom edge.
        float y = position == AdPosition::Center ? (core->screenH - h) / 2 : top ? 0 : core->screenH - h;
        return Rect{x, y, w, h};
    }

    std::shared_ptr<Core> core;
    std::string unitId;
    AdSize size;
    AdPosition position;
    bool loaded = false;
    // Starts true, so a banner shows itself after loading unless Hide was called.
    bool visible = true;
    bool destroyed = false;
    // Number of the latest answerable load; StartLoad compares it to recognise outdated answers.
    int generation = 0;
};

// What interstitials and rewarded ads share: loaded once, shown once, closed by the player.
template <class Base, class Self>
class FullScreenAd : public Base, public std::enable_shared_from_this<Self> {
public:
    FullScreenAd(std::shared_ptr<Core> core, std::string unitId) : core(std::move(core)), unitId(std::move(unitId)) {}

    bool IsLoaded() override {
        std::lock_guard lock(core->mutex);
        return loaded && !destroyed;
    }
    void Show() override {
        {
            std::lock_guard lock(core->mutex);
            auto self = this->shared_from_this();
            // A second Show while the ad is up fails like one without a load. The failure arrives
            // as an event on the worker, not as a result of this call.
            if (!loaded || destroyed || showing) {
                PostEvent(*core, self, [](Self& ad) { ad.OnAdFailedToShow("The ad is not ready to be shown"); });
            } else {
                // One load pays for one show: the next needs a new LoadAd, which may already be
                // made while this ad is up.
                loaded = false;
                showing = true;
                PostEvent(*core, self, [](Self& ad) { ad.OnAdOpening(); });
                // AfterShowLocked is not virtual. The cast picks the version in Self, so
                // TestRewarded's runs for rewarded ads and the empty one below for interstitials.
                static_cast<Self*>(this)->AfterShowLocked();
            }
        }
        // Must come after the lock's scope has ended, because Settle takes the mutex itself.
        core->Settle();
    }
    void Destroy() override {
        std::lock_guard lock(core->mutex);
        destroyed = true;
        loaded = false;
        // Takes the ad off the screen at once; no OnAdClosed is posted on this path.
        showing = false;
    }
    // Caller holds core->mutex.
    void CloseLocked() {
        // Cleared right away, so the overlay is gone for the next query even if the worker has not
        // delivered OnAdClosed yet.
        showing = false;
        PostEvent(*core, this->shared_from_this(), [](Self& ad) { ad.OnAdClosed(); });
    }
    void AfterShowLocked() {}

    std::shared_ptr<Core> core;
    std::string unitId;
    bool loaded = false;
    bool showing = false;
    bool destroyed = false;
    int generation = 0;
};

class TestInterstitial : public FullScreenAd<InterstitialAd, TestInterstitial> {
public:
    using FullScreenAd::FullScreenAd;
    void LoadAd(const AdRequest& request) override {
        StartLoad(core, shared_from_this(), "interstitial", unitId, request);
    }
};

class TestRewarded : public FullScreenAd<RewardedAd, TestRewarded> {
public:
    using FullScreenAd::FullScreenAd;
    void LoadAd(const AdRequest& request) override { StartLoad(core, shared_from_this(), "rewarded", unitId, request); }
    // Caller holds core->mutex.
    void AfterShowLocked() {
        // Each show starts a full countdown, so nothing carries over from an earlier one.
        rewarded = false;
        secondsLeft = std::chrono::duration<double>(core->rewardAfter).count();
    }
    // Counts the frame's time off the countdown; caller holds core->mutex.
    void AdvanceLocked(double seconds) {
        // Time counts only while the ad is on show, and the countdown stops once the reward is
        // due.
        if (!showing || rewarded) return;
        secondsLeft -= seconds;
        // Summed steps of 1/24 s miss a whole second by a rounding error; that is the second.
        if (secondsLeft <= 1e-6) rewarded = true;
    }
    // The reward, if the countdown ended, and then the close, in this order on the worker; caller holds core->mutex.
    void CloseLocked() {
        // Both events are posted without delay, and TaskThread runs such tasks in posting order,
        // so the reward reaches the game before the close. If the countdown has not ended, only
        // the close is sent.
        if (rewarded) PostEvent(*core, shared_from_this(), [](TestRewarded& ad) { ad.OnUserEarnedReward("Reward", 10.0); });
        // This method hides the base one, so the qualified call is needed to avoid endless
        // recursion.
        FullScreenAd::CloseLocked();
    }

    // The countdown has ended: the reward comes with the close.
    bool rewarded = false;
    double secondsLeft = 0;
};

// Returns strong references to the ads still alive, in order of creation, and erases expired
// entries on the way. It changes the list, so the caller must hold the Core mutex even for a plain
// query.
template <class T>
std::vector<std::shared_ptr<T>> Live(std::vector<std::weak_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> out;
    std::erase_if(list, [&](const std::weak_ptr<T>& w) {
        auto s = w.lock();
        if (!s) {
            return true;
        }
        out.push_back(std::move(s));
        return false;
    });
    return out;
}

// The full-screen ad on show, if any; caller holds core->mutex. Rewarded ads win over interstitials.
struct Showing {
    std::shared_ptr<TestInterstitial> interstitial;
    std::shared_ptr<TestRewarded> rewarded;
    explicit operator bool() const { return interstitial || rewarded; }
};

// If several ads of one kind are showing, the one created last is chosen. An interstitial showing
// beneath a rewarded ad surfaces once that one closes.
Showing FindShowing(Core& core) {
    Showing s;
    for (auto& r : Live(core.rewardeds)) {
        if (r->showing) {
            s.rewarded = r;
        }
    }
    if (!s.rewarded) {
        for (auto& i : Live(core.interstitials)) {
            if (i->showing) {
                s.interstitial = i;
            }
        }
    }
    return s;
}

// A square of a ninth of the short side, a quarter of its size away from the top and right edges.
// At 1080x1920 it is 120 pixels wide, at x = 1080 - 150 = 930 and y = 30. Drawing and hit tests
// share it, so they cannot disagree. Caller holds the mutex.
Rect CloseRect(const Core& core) {
    float size = std::min(core.screenW, core.screenH) / 9.0f;
    return Rect{core.screenW - size * 1.25f, size * 0.25f, size, size};
}

}  // namespace

TestAdsSdk::TestAdsSdk(AdsMode mode, std::chrono::milliseconds latency, std::chrono::milliseconds rewardAfter,
                       bool frameSynced)
    : core(std::make_shared<Core>(mode, latency, rewardAfter, frameSynced)),
      worker(std::make_unique<TaskThread>("ads worker")) {
    std::lock_guard lock(core->mutex);
    // The ads reach the worker only through this pointer, under the mutex, so the destructor can
    // cut them all off by clearing it.
    core->worker = worker.get();
}

TestAdsSdk::~TestAdsSdk() {
    {
        std::lock_guard lock(core->mutex);
        // Cleared before the thread goes, so an ad that outlives the SDK finds null instead of a
        // dangling pointer. Answers still waiting for frame time are discarded.
        core->worker = nullptr;
        core->waiting.clear();
    }
    // Joins the thread, which first finishes the tasks already due. Those may lock the Core mutex,
    // so joining with it held would deadlock.
    worker.reset();
}

void TestAdsSdk::Initialize(const std::string& appId, std::function<void()> onInitialized) {
    std::lock_guard lock(core->mutex);
    core->appIds.push_back(appId);
    Log::Info("Test ads initialised for " + appId);
    // An empty callback is not queued. The mode is not consulted here, so the callback comes even
    // in Off mode, after the same latency as a load answer.
    if (onInitialized) {
        core->PostAfterLatencyLocked(std::move(onInitialized));
    }
}

std::shared_ptr<BannerView> TestAdsSdk::CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) {
    auto ad = std::make_shared<TestBanner>(core, unitId, size, position);
    std::lock_guard lock(core->mutex);
    // The list holds only a weak reference: if the caller drops the returned pointer, the banner
    // disappears without a Destroy.
    core->banners.push_back(ad);
    return ad;
}

std::shared_ptr<InterstitialAd> TestAdsSdk::CreateInterstitialAd(const std::string& unitId) {
    auto ad = std::make_shared<TestInterstitial>(core, unitId);
    std::lock_guard lock(core->mutex);
    core->interstitials.push_back(ad);
    return ad;
}

std::shared_ptr<RewardedAd> TestAdsSdk::CreateRewardedAd(const std::string& unitId) {
    auto ad = std::make_shared<TestRewarded>(core, unitId);
    std::lock_guard lock(core->mutex);
    core->rewardeds.push_back(ad);
    return ad;
}

bool TestAdsSdk::Visible() const {
    std::lock_guard lock(core->mutex);
    // A full-screen ad counts even during its countdown; banners count only when loaded, not
    // hidden and not destroyed.
    if (FindShowing(*core)) {
        return true;
    }
    for (auto& b : Live(core->banners)) {
        if (b->Drawn()) {
            return true;
        }
    }
    return false;
}

void TestAdsSdk::Draw(Canvas& canvas) {
    std::lock_guard lock(core->mutex);
    // The canvas size is stored, not just used, so that later pointer events are tested against
    // the layout last drawn.
    core->screenW = static_cast<float>(canvas.Width());
    core->screenH = static_cast<float>(canvas.Height());
    const float w = core->screenW, h = core->screenH;
    const Color label{1, 1, 1, 1};
    for (auto& b : Live(core->banners)) {
        if (!b->Drawn()) {
            continue;
        }
        // The texts scale with the banner: at 60 pixels high the label fills the band from 6 to 36
        // at a size of about 21, and the dimensions take the rest at about 12.
        Rect r = b->Area();
        canvas.FillRect(r, Color{0.15f, 0.35f, 0.75f, 1});
        canvas.DrawText(Texts::Get("ads.test"), Rect{r.x, r.y + r.h * 0.1f, r.w, r.h * 0.5f}, static_cast<int>(r.h * 0.35f), label,
                        TextAlign::Center);
        canvas.DrawText(Texts::Get("ads.banner", {{"width", std::to_string(b->size.width)},
                                                  {"height", std::to_string(b->size.height)}}),
                        Rect{r.x, r.y + r.h * 0.6f, r.w, r.h * 0.4f}, static_cast<int>(r.h * 0.2f), label,
                        TextAlign::Center);
    }
    Showing s = FindShowing(*core);
    if (!s) {
        return;
    }
    // A twelfth of the short side: 90 at 1080x1920, with the lesser lines at half that.
    const int big = static_cast<int>(std::min(w, h) / 12);
    // Opaque and drawn after the banners, so it hides both them and the game.
    canvas.FillRect(Rect{0, 0, w, h}, Color{0.1f, 0.1f, 0.12f, 1});
    canvas.DrawText(Texts::Get("ads.test"), Rect{0, h * 0.3f, w, h * 0.1f}, big, label, TextAlign::Center);
    bool closable = true;
    if (s.interstitial) {
        canvas.DrawText(Texts::Get("ads.interstitial"), Rect{0, h * 0.42f, w, h * 0.08f}, big / 2, label, TextAlign::Center);
    } else {
        canvas.DrawText(Texts::Get("ads.rewarded"), Rect{0, h * 0.42f, w, h * 0.08f}, big / 2, label, TextAlign::Center);
        std::string status = Texts::Get("ads.earned");
        if (!s.rewarded->rewarded) {
            // Whole seconds left, rounded up; a hair over a whole second (float steps) counts as that second.
            const double left = std::max(s.rewarded->secondsLeft, 0.0);
            // With 4.2 s left this shows 5, with 3.0000001 s it shows 3. The tolerance is the one
            // AdvanceLocked uses, so a running countdown goes from 1 straight to the earned text.
            status = Texts::Get("ads.countdown", {{"seconds", std::to_string(static_cast<long>(std::ceil(left - 1e-6)))}});
            closable = false;
        }
        canvas.DrawText(status, Rect{0, h * 0.52f, w, h * 0.08f}, big / 2, label, TextAlign::Center);
    }
    // The button is drawn under the same condition that CloseButton and OnPointerDown check; a
    // change to one must be made in all three.
    if (closable) {
        Rect c = CloseRect(*core);
        canvas.FillRect(c, Color{1, 1, 1, 0.25f});
        canvas.DrawText("X", c, static_cast<int>(c.h * 0.6f), label, TextAlign::Center);
    }
}

bool TestAdsSdk::CoversGame() const {
    std::lock_guard lock(core->mutex);
    // Banners do not count here, unlike in Visible.
    return static_cast<bool>(FindShowing(*core));
}

std::optional<Rect> TestAdsSdk::CloseButton() const {
    std::lock_guard lock(core->mutex);
    Showing s = FindShowing(*core);
    // During a rewarded ad's countdown there is no button to report, although the ad covers the
    // screen.
    if (!s || (s.rewarded && !s.rewarded->rewarded)) {
        return std::nullopt;
    }
    return CloseRect(*core);
}

bool TestAdsSdk::BannerDrawn() const {
    std::lock_guard lock(core->mutex);
    for (auto& b : Live(core->banners)) {
        if (b->Drawn()) {
            return true;
        }
    }
    return false;
}

bool TestAdsSdk::OnWheel(float x, float y) {
    // What a press there would reach: the full-screen ad, or a banner under the pointer.
    std::lock_guard lock(core->mutex);
    // A full-screen ad takes the wheel wherever the pointer is.
    if (FindShowing(*core)) {
        return true;
    }
    for (auto& b : Live(core->banners)) {
        if (b->Drawn() && b->Area().Contains(x, y)) {
            return true;
        }
    }
    return false;
}

bool TestAdsSdk::OnPointerDown(float x, float y) {
    std::lock_guard lock(core->mutex);
    Showing s = FindShowing(*core);
    if (s) {
        // Judged at the moment of the press: pressing on the button's place during the countdown
        // and releasing after its end does not close the ad.
        bool closable = !s.rewarded || s.rewarded->rewarded;
        core->pressOnClose = closable && CloseRect(*core).Contains(x, y);
        // The ad consumes every press, on the button or beside it.
        return true;
    }
    for (auto& b : Live(core->banners)) {
        if (b->Drawn() && b->Area().Contains(x, y)) {
            return true;
        }
    }
    return false;
}

bool TestAdsSdk::OnPointerUp(float x, float y) {
    // The lock is released when this call returns, so Settle can then wait for the close events.
    const bool consumed = PointerUpLocked(x, y);
    core->Settle();
    return consumed;
}

// Unlike the other methods with Locked in their names, this one takes the mutex itself, so it must
// not be called with it held.
bool TestAdsSdk::PointerUpLocked(float x, float y) {
    std::lock_guard lock(core->mutex);
    Showing s = FindShowing(*core);
    if (s) {
        // Press and release must both fall on the button; sliding off before letting go cancels
        // the close.
        if (core->pressOnClose && CloseRect(*core).Contains(x, y)) {
            if (s.rewarded) {
                s.rewarded->CloseLocked();
            } else {
                s.interstitial->CloseLocked();
            }
        }
        // Reset on each release over a full-screen ad, so an old press cannot close the next one.
        core->pressOnClose = false;
        return true;
    }
    for (auto& b : Live(core->banners)) {
        if (b->Drawn() && b->Area().Contains(x, y)) {
            // A tap on a banner is only logged and consumed; no event goes to its handlers.
            Log::Info("Test banner tapped");
            return true;
        }
    }
    return false;
}

bool TestAdsSdk::OnBack() {
    {
        std::lock_guard lock(core->mutex);
        Showing s = FindShowing(*core);
        if (!s) {
            // With no full-screen ad up the key is not consumed, and banners do not react to it.
            return false;
        }
        if (s.rewarded) {
            // The countdown is not checked here: CloseLocked leaves out the reward if it has not
            // been earned.
            s.rewarded->CloseLocked();
        } else {
            s.interstitial->CloseLocked();
        }
    }
    core->Settle();
    return true;
}

void TestAdsSdk::Advance(double seconds) {
    bool answered = false;
    {
        std::lock_guard lock(core->mutex);
        // Goes over all rewarded ads; those not on show return at once.
        for (auto& r : Live(core->rewardeds)) r->AdvanceLocked(seconds);
        // Answers wait in this list only with frameSynced. Otherwise it is empty, the result is
        // false, and the worker's own clock delivers them.
        answered = core->AdvanceLatencyLocked(seconds);
    }
    // The answers come from the worker, as on a phone, but have been delivered before the frame goes on.
    if (answered) core->Settle();
}

std::vector<RecordedAdRequest> TestAdsSdk::Requests() const {
    std::lock_guard lock(core->mutex);
    // Copied under the lock, because a handler on the worker may start another load and append to
    // the list.
    return core->requests;
}

void TestAdsSdk::SetScreenSize(int width, int height) {
    std::lock_guard lock(core->mutex);
    // Moves banners and the close button at once for hit tests, until the next Draw stores its
    // canvas size.
    core->screenW = static_cast<float>(width);
    core->screenH = static_cast<float>(height);
}

std::vector<std::string> TestAdsSdk::InitializedAppIds() const {
    std::lock_guard lock(core->mutex);
    return core->appIds;
}

// Needs no lock: the worker is created in the constructor and its id stays the same until
// destruction.
std::thread::id TestAdsSdk::WorkerThreadId() const { return worker->Id(); }

}  // namespace rt::desktop
