// The ads SDK on the desktop: test ads that load after a latency on a worker thread, drawn as
// clearly labelled overlays, with every request recorded.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/AdsSdk.h"
#include "platform/core/Overlay.h"
#include "platform/desktop/TaskThread.h"

namespace rt::desktop {

// fill: every load succeeds; nofill: every load fails with "No fill"; fail: every load fails
// with a network error; off: requests are recorded and never answered, nothing is drawn.
enum class AdsMode { Fill, NoFill, Fail, Off };
std::optional<AdsMode> ParseAdsMode(const std::string& text);

struct RecordedAdRequest {
    std::string format;  // "banner", "interstitial" or "rewarded"
    std::string unitId;
    bool childDirected = false;
    std::vector<std::pair<std::string, std::string>> extras;
};

// Events arrive on the SDK's worker thread, load answers `latency` after LoadAd. A banner shows
// itself once loaded until hidden; its height is 50 dp at a density of the screen's short side / 600. An
// interstitial covers the screen with a close button; a rewarded ad counts down `rewardAfter` of frame
// time (Advance), then offers its close button, and its close reports the reward ("Reward", 10) and then
// the close, together: a phone pauses the game behind a full-screen ad and hands it both when it comes
// back, while the desktop keeps playing the game under the ad. Every request is also written to the log
// as "Test ad request: FORMAT UNIT child-directed true|false KEY=VALUE...". The back key closes a
// full-screen ad (a rewarded one without the reward if the countdown has not ended).
// With frameSynced (deterministic runs) the events that a Show or a tap on an ad causes have been delivered
// when that call returns, so replays see them in the same frame step; load answers (and the initialised
// callback) wait for their latency in frame time instead of wall time: the Advance that uses it up hands them
// to the worker and returns once they have been delivered there. Without Advance they never come. The
// overlay side (Visible, Draw, input, Advance) is main-thread only.
class TestAdsSdk : public AdsSdk, public Overlay {
public:
    explicit TestAdsSdk(AdsMode mode, std::chrono::milliseconds latency = std::chrono::milliseconds(300),
                        std::chrono::milliseconds rewardAfter = std::chrono::seconds(5), bool frameSynced = false);
    ~TestAdsSdk() override;

    void Initialize(const std::string& appId, std::function<void()> onInitialized) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                 AdPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& unitId) override;
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) override;

    bool Visible() const override;
    void Draw(Canvas& canvas) override;
    bool OnPointerDown(float x, float y) override;
    bool OnPointerUp(float x, float y) override;
    bool OnWheel(float x, float y) override;
    bool OnBack() override;
    void Advance(double seconds) override;
    bool CoversGame() const override;

    // Any thread. Every LoadAd so far, oldest first, and the app ids initialised with.
    std::vector<RecordedAdRequest> Requests() const;
    std::vector<std::string> InitializedAppIds() const;
    // The screen the ads are laid out on until the next Draw tells (1080x1920 before either).
    void SetScreenSize(int width, int height);
    // Where the close button of a showing full-screen ad is (last drawn screen size), if one is.
    std::optional<Rect> CloseButton() const;
    // Whether a banner is on screen now (loaded, shown and not destroyed).
    bool BannerDrawn() const;
    std::thread::id WorkerThreadId() const;

    struct Core;

private:
    bool PointerUpLocked(float x, float y);

    std::shared_ptr<Core> core;
    std::unique_ptr<TaskThread> worker;
};

}  // namespace rt::desktop
