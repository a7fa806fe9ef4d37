/*
 * Keeps one ad banner in class-wide members, so showing and hiding work without a component at
 * hand. RequestBanner makes the banner, attaches its event handlers and starts the load; the
 * loaded event then shows or hides it as CanShowBannerAd says. Showing and hiding also switch the
 * backdrop strip through BannerBackdrop, whose height is set when the banner is made. The banner
 * pointer stays empty until a request succeeds, so the other methods test it before use.
 */
#include "ads/BannerControl2.h"

#include "ads/AdMob.h"
#include "ads/OnMain.h"
#include "model/BannerBackdrop.h"
#include "platform/services/AppInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"

rt::Handle<BannerControl2> BannerControl2::instance;
std::shared_ptr<rt::BannerView> BannerControl2::bannerView;
bool BannerControl2::IsLoaded = false;
bool BannerControl2::CanShowBannerAd = true;

BannerControl2::BannerControl2() {
    if (rt::AppInfo* app = rt::Service<rt::AppInfo>::Get()) adUnitId = app->Settings().olderBannerUnitId;
}

// Destroys the banner before letting go of it and puts the flags back to the values they are
// defined with. BannerBackdrop's values are not touched here.
void BannerControl2::ResetStatics() {
    instance.Reset();
    if (bannerView) bannerView->Destroy();
    bannerView.reset();
    IsLoaded = false;
    CanShowBannerAd = true;
}

void BannerControl2::OnCreated() { instance = rt::Handle<BannerControl2>(this); }

void BannerControl2::MoveToBottom() {
    if (bannerView) bannerView->SetPosition(rt::AdPosition::Bottom);
}

void BannerControl2::RequestBanner() {
    rt::AdsSdk* sdk = rt::Service<rt::AdsSdk>::Get();
    if (!sdk) {
        rt::Log::Info("no ads SDK on this platform; no banner requested");
        return;
    }
    // The old banner goes before its pointer is overwritten. An event of it that is still queued
    // no longer matches bannerView, so OnMain drops it.
    if (bannerView) bannerView->Destroy();
    bannerView = sdk->CreateBannerView(adUnitId, rt::AdSize{320, 50}, rt::AdPosition::Bottom);
    if (!bannerView) return;
    // The strip is 10 pixels higher than the banner: a height of 100 gives 110.
    BannerBackdrop::BannerHeight = bannerView->GetHeightInPixels() + 10;
    // The SDK calls these on its own thread: they hand the work to the main thread, where the class-wide values
    // live, and only for the banner they were made for.
    const OnMain<BannerControl2, rt::BannerView> onMain(*this, bannerView);
    // Attached before LoadAd, so that no event of this load can come while a handler is missing.
    bannerView->OnAdLoaded = onMain(&BannerControl2::HandleOnAdLoaded);
    bannerView->OnAdFailedToLoad = onMain(&BannerControl2::HandleOnAdFailedToLoad);
    bannerView->OnAdOpening = onMain(&BannerControl2::HandleOnAdOpened);
    bannerView->OnAdClosed = onMain(&BannerControl2::HandleOnAdClosed);
    // Child-directed and non-personalised as the player's age and consent require, like every other request.
    bannerView->LoadAd(AdMob::BuildRequest());
}

void BannerControl2::HandleOnAdLoaded() {
    IsLoaded = true;
    MoveToBottom();
    if (CanShowBannerAd) ShowBannerAd();
    else if (bannerView) bannerView->Hide();
}

// The flag guards the backdrop too: while it is false, neither strip nor banner changes.
void BannerControl2::ShowBannerAd() {
    if (!CanShowBannerAd) return;
    BannerBackdrop::showGui = true;
    MoveToBottom();
    if (bannerView) bannerView->Show();
}

// Does not ask CanShowBannerAd, so hiding works even while showing is switched off.
void BannerControl2::HideBannerAd() {
    BannerBackdrop::showGui = false;
    if (bannerView) bannerView->Hide();
}

void BannerControl2::HandleOnAdOpened() {
    if (!CanShowBannerAd && bannerView) bannerView->Hide();
    MoveToBottom();
    rt::Log::Info("HandleAdOpened event received");
}

void BannerControl2::HandleOnAdFailedToLoad(const std::string& message) {
    rt::Log::Info("HandleFailedToReceiveAd event received with message: " + message);
}

void BannerControl2::HandleOnAdClosed() { rt::Log::Info("HandleAdClosed event received"); }

void BannerControl2::HandleOnAdLeftApplication() { rt::Log::Info("HandleAdLeftApplication event received"); }

void BannerControl2::OnFocus(bool focused) {
    if (focused && IsLoaded) MoveToBottom();
}

void BannerControl2::OnPause(bool) {
    if (IsLoaded) MoveToBottom();
}

void RegisterBannerControl2() {
    rt::Registry::Global()
        .Register<BannerControl2>("BannerControl2")
        .Field("adUnitId", &BannerControl2::adUnitId)
        .CustomOp("ShowBannerAd", rt::ArgKind::None, [](BannerControl2&, const rt::Value&) { BannerControl2::ShowBannerAd(); })
        .CustomOp("HideBannerAd", rt::ArgKind::None, [](BannerControl2&, const rt::Value&) { BannerControl2::HideBannerAd(); });
}
