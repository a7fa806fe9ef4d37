// The ads SDK in memory: records every ad made and every request; events fire only when the owner calls
// them (for example ads.banners[0]->OnAdLoaded()), on the owner's own thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/AdsSdk.h"

namespace rt::memory {

struct FakeAdRequest {
    std::string format;
    std::string unitId;
    AdRequest request;
};

class FakeBannerView : public BannerView {
public:
    void LoadAd(const AdRequest& request) override;
    void Show() override { ++shows; visible = true; }
    void Hide() override { ++hides; visible = false; }
    void SetPosition(AdPosition p) override { position = p; }
    void Destroy() override { destroyed = true; }
    float GetHeightInPixels() override { return height; }

    std::vector<FakeAdRequest>* log = nullptr;
    std::string unitId;
    AdSize size;
    AdPosition position = AdPosition::Bottom;
    std::vector<AdRequest> loads;
    int shows = 0;
    int hides = 0;
    bool visible = false;
    bool destroyed = false;
    float height = 150;
};

// Interstitial and rewarded ads: they record their loads and are loaded only when the owner says so.
template <class Base>
class FakeFullScreenAd : public Base {
public:
    explicit FakeFullScreenAd(const char* format) : format(format) {}
    void LoadAd(const AdRequest& request) override {
        loads.push_back(request);
        if (log) log->push_back(FakeAdRequest{format, unitId, request});
    }
    bool IsLoaded() override { return loaded && !destroyed; }
    void Show() override { ++shows; }
    void Destroy() override { destroyed = true; }

    const char* format;
    std::vector<FakeAdRequest>* log = nullptr;
    std::string unitId;
    std::vector<AdRequest> loads;
    bool loaded = false;  // set by the owner
    int shows = 0;
    bool destroyed = false;
};

using FakeInterstitialAd = FakeFullScreenAd<InterstitialAd>;
using FakeRewardedAd = FakeFullScreenAd<RewardedAd>;

class FakeAdsSdk : public AdsSdk {
public:
    void Initialize(const std::string& appId, std::function<void()> onInitialized) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                 AdPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& unitId) override;
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) override;

    // Runs the initialisation callbacks held so far.
    void CompleteInitialization();

    std::vector<std::string> appIds;
    std::vector<std::shared_ptr<FakeBannerView>> banners;
    std::vector<std::shared_ptr<FakeInterstitialAd>> interstitials;
    std::vector<std::shared_ptr<FakeRewardedAd>> rewardeds;
    std::vector<FakeAdRequest> requests;  // every LoadAd of every ad, oldest first

private:
    std::vector<std::function<void()>> pendingInit;
};

}  // namespace rt::memory
