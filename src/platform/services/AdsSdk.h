// The mobile ads SDK as the game uses it: initialisation, banner, interstitial and rewarded ads,
// the request builder and the ad events.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace rt {

// In density-independent pixels; the standard banner is AdSize{320, 50}.
struct AdSize {
    int width = 320;
    int height = 50;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

class AdRequest {
public:
    class Builder;

    bool ChildDirected() const { return childDirected; }
    // In the order they were added.
    const std::vector<std::pair<std::string, std::string>>& Extras() const { return extras; }

private:
    bool childDirected = false;
    std::vector<std::pair<std::string, std::string>> extras;
};

class AdRequest::Builder {
public:
    Builder& TagForChildDirectedTreatment(bool tag) {
        request.childDirected = tag;
        return *this;
    }
    Builder& AddExtra(std::string key, std::string value) {
        request.extras.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    AdRequest Build() const { return request; }

private:
    AdRequest request;
};

// One handler slot. Assign on any thread; the SDK calls the handler on its own thread (not the
// main thread), so a handler may only log and set flags for the main thread to pick up.
template <class... Args>
class AdEvent {
public:
    AdEvent() = default;
    AdEvent(const AdEvent&) = delete;
    AdEvent& operator=(const AdEvent&) = delete;
    AdEvent& operator=(std::function<void(Args...)> fn) {
        std::lock_guard lock(mutex);
        handler = std::move(fn);
        return *this;
    }
    explicit operator bool() const {
        std::lock_guard lock(mutex);
        return static_cast<bool>(handler);
    }
    // Calls the handler, if any, outside the slot's lock.
    void operator()(Args... args) const {
        std::function<void(Args...)> fn;
        {
            std::lock_guard lock(mutex);
            fn = handler;
        }
        if (fn) {
            fn(args...);
        }
    }

private:
    mutable std::mutex mutex;
    std::function<void(Args...)> handler;
};

// A banner. Its methods may be called from any thread (the game calls some from event handlers).
// After Destroy no more events arrive and the banner shows nothing.
class BannerView {
public:
    virtual ~BannerView() = default;
    AdEvent<> OnAdLoaded;
    AdEvent<const std::string&> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetPosition(AdPosition position) = 0;
    virtual void Destroy() = 0;
    // The banner's height in screen pixels.
    virtual float GetHeightInPixels() = 0;

    // Made by the wired AdsSdk service.
    static std::shared_ptr<BannerView> Create(const std::string& unitId, AdSize size, AdPosition position);
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    AdEvent<> OnAdLoaded;
    AdEvent<const std::string&> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
    AdEvent<const std::string&> OnAdFailedToShow;
    AdEvent<> OnAdLeavingApplication;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() = 0;
    // A loaded ad is shown once; showing anything else reports OnAdFailedToShow.
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    static std::shared_ptr<InterstitialAd> Create(const std::string& unitId);
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    AdEvent<> OnAdLoaded;
    AdEvent<const std::string&> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
    AdEvent<const std::string&> OnAdFailedToShow;
    // The reward's type and amount.
    AdEvent<const std::string&, double> OnUserEarnedReward;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    static std::shared_ptr<RewardedAd> Create(const std::string& unitId);
};

// Main thread (creation and initialisation).
class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    // onInitialized (may be empty) runs later on the SDK's thread.
    virtual void Initialize(const std::string& appId, std::function<void()> onInitialized) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& unitId) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) = 0;
};

}  // namespace rt
