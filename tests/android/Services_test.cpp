// The phone's services on the VM, one at a time: the view intent, the exit, the gallery on newer and older
// systems, the permission prompt, the ads SDK's loads, shows and rewards, and Java exceptions on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "android/PhoneRig.h"
#include "platform/android/Jni.h"
#include "platform/core/Services.h"
#include "platform/desktop/DesktopAndroidBridge.h"

namespace rt::test {
namespace {

// Three by two pixels of three bytes make 18 values. The largest is 17 * 13 = 221, which fits a
// byte, so all values differ and a swapped channel, pixel or row would show in a comparison.
RgbImage Picture() {
    RgbImage image{3, 2, {}};
    for (int k = 0; k < 18; ++k) image.pixels.push_back(static_cast<std::uint8_t>(k * 13));
    return image;
}

TEST_F(PhoneTest, ALinkOpensAViewIntentAndABadAddressNothing) {
    ASSERT_TRUE(Service<AppInfo>::Get()->IsAndroid());
    EXPECT_TRUE(Service<AppInfo>::Get()->OpenUrl("https://apps.example.com/details?id=com.stylewheel.dressup"));
    EXPECT_EQ(TakeJournal(),
              "Uri.parse https://apps.example.com/details?id=com.stylewheel.dressup\n"
              "Intent.<init> android.intent.action.VIEW https://apps.example.com/details?id=com.stylewheel.dressup\n"
              "Activity.startActivity android.intent.action.VIEW https://apps.example.com/details?id=com.stylewheel.dressup");
    EXPECT_FALSE(Service<AppInfo>::Get()->OpenUrl("javascript:alert(1)"));
    // The journal is empty, so the address was turned down before any recorded Java call was made.
    EXPECT_EQ(TakeJournal(), "");
    // The failure set here hits the next startActivity, and OpenUrl has to turn the Java exception
    // into false.
    FailNext("Activity.startActivity");  // no app on the phone for the address
    EXPECT_FALSE(Service<AppInfo>::Get()->OpenUrl("https://apps.example.com/x"));
}

TEST_F(PhoneTest, ExitSavesThePreferencesAndCallsSystemExitWithTheCode) {
    // Must come before SystemExit: a real System.exit would end the whole test process along with
    // the VM.
    GuardExit();
    Service<AndroidBridge>::Get()->SystemExit(0);
    EXPECT_EQ(prefs.SaveCount(), 1);
    EXPECT_EQ(TakeJournal(), "System.exit 0");
    // The harness stopped the exit; the refusal is a Java exception like any other: logged, survived.
    EXPECT_TRUE(Logged(Log::Captured(), "Java call java/lang/System.exit failed: java.lang.SecurityException: exit 0"));
    // A pending exception would spoil the next JNI call, so it has to be cleared as well as
    // logged.
    EXPECT_FALSE(HarnessEnv()->ExceptionCheck());
}

// Follows one save from the row's insertion as pending, through the written bytes, to the update
// that ends the pending state. The callback captures locals by reference, so Settle has to run it
// before the test returns.
TEST_F(PhoneTest, APhotoGoesToTheMediaStoreUnderItsNameWrittenWhilePending) {
    std::vector<bool> done;
    std::thread::id doneOn;
    Service<Gallery>::Get()->SaveImage(Picture(), "Pictures/Style Wheel Dress Up", "2026-03-14 09-05-27-48.png",
                                       [&](bool stored) {
                                           done.push_back(stored);
                                           doneOn = std::this_thread::get_id();
                                       });
    Settle();
    ASSERT_EQ(done, std::vector<bool>{true});
    // Settle drains the main queue on the calling thread, so the main thread here is the test's
    // own.
    EXPECT_EQ(doneOn, std::this_thread::get_id()) << "told on the main thread";
    const std::string row = "content://media/external/images/media/";
    const std::string journal = TakeJournal();
    const std::string expectedStart =
        "Context.getContentResolver\n"
        "ContentResolver.insert content://media/external/images/media _display_name=2026-03-14 09-05-27-48.png "
        "mime_type=image/png relative_path=Pictures/Style Wheel Dress Up is_pending=1\n"
        "ContentResolver.openOutputStream " + row;
    EXPECT_EQ(journal.substr(0, expectedStart.size()), expectedStart) << journal;
    // The row's id is chosen by the store, so it is cut from the journal: it is what stands
    // between the expected start and the end of that line. If the start is followed by "7" and a
    // newline, id is "7".
    const std::string id = journal.substr(expectedStart.size(), journal.find('\n', expectedStart.size()) - expectedStart.size());
    EXPECT_NE(journal.find("ContentResolver.update " + row + id + " is_pending=0"), std::string::npos) << journal;
    EXPECT_EQ(MediaRow(row + id),
              "_display_name=2026-03-14 09-05-27-48.png mime_type=image/png relative_path=Pictures/Style Wheel Dress Up "
              "is_pending=0");
    // PNG loses nothing, so the decoded pixels must equal the originals byte for byte.
    const std::optional<RgbImage> stored = phone->png.Decode(MediaBytes(row + id));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->width, 3);
    EXPECT_EQ(stored->pixels, Picture().pixels);
}

TEST_F(PhoneTest, AWriteTheStoreRefusesRemovesItsRowAndIsReportedNotStored) {
    // Closing the stream is the last step of writing, so the row already exists when the failure
    // comes and has to be removed again.
    FailNext("OutputStream.close");
    std::vector<bool> done;
    Service<Gallery>::Get()->SaveImage(Picture(), "Pictures/Style Wheel Dress Up", "a.png",
                                       [&](bool stored) { done.push_back(stored); });
    Settle();
    EXPECT_EQ(done, std::vector<bool>{false});
    const std::string journal = TakeJournal();
    EXPECT_NE(journal.find("ContentResolver.delete content://media/external/images/media/"), std::string::npos) << journal;
    // No update means the row was never taken out of its pending state before it was deleted.
    EXPECT_EQ(journal.find("ContentResolver.update"), std::string::npos);
    EXPECT_TRUE(Logged(Log::Captured(), "Java call java/io/OutputStream.close failed: java.lang.IllegalStateException"));
}

TEST_F(PhoneTest, OlderSystemsWriteThePicturesFolderUnderAFreeNameAndScanIt) {
    SetSdk(28);
    // The process id keeps test processes that run side by side out of each other's folder; the
    // removal below clears what an earlier run with the same id left.
    const std::string root = testing::TempDir() + "android-storage-" + std::to_string(::getpid());
    std::filesystem::remove_all(root);
    SetStorageRoot(root);
    std::vector<bool> done;
    // Both saves are asked for under one name before either is waited for, so the second has to
    // find the name taken and get " (2)" before its extension.
    for (int k = 0; k < 2; ++k)
        Service<Gallery>::Get()->SaveImage(Picture(), "Pictures/Style Wheel Dress Up", "2026-03-14 09-05-27-7.png",
                                           [&](bool stored) { done.push_back(stored); });
    Settle();
    EXPECT_EQ(done, (std::vector<bool>{true, true}));
    const std::string folder = root + "/Pictures/Style Wheel Dress Up/";
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "2026-03-14 09-05-27-7.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "2026-03-14 09-05-27-7 (2).png")) << "none overwritten";
    const std::optional<RgbImage> stored = phone->png.Read(folder + "2026-03-14 09-05-27-7.png");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->pixels, Picture().pixels);
    const std::string journal = TakeJournal();
    EXPECT_NE(journal.find("MediaScannerConnection.scanFile " + folder + "2026-03-14 09-05-27-7.png image/png"),
              std::string::npos)
        << journal;
    std::filesystem::remove_all(root);
}

// Below level 29 the permission has to be asked for. The test denies it first and grants it on a
// second request, and checks that one answer does not carry over to the next.
TEST_F(PhoneTest, ThePermissionIsDeniedThenGrantedOnTheMainThread) {
    SetSdk(28);
    Permissions& permissions = *Service<Permissions>::Get();
    const std::string storage = "android.permission.WRITE_EXTERNAL_STORAGE";
    EXPECT_FALSE(permissions.HasPermission(storage));
    std::vector<std::string> answers;
    std::thread::id answeredOn;
    auto ask = [&] {
        permissions.RequestPermission(
            storage,
            [&] {
                answers.push_back("allow");
                answeredOn = std::this_thread::get_id();
            },
            [&] {
                answers.push_back("deny");
                answeredOn = std::this_thread::get_id();
            });
    };
    ask();
    EXPECT_TRUE(answers.empty()) << "the answer never comes inside the call";
    // The request is posted to the UI thread, so the prompt can be answered only after that thread
    // has run.
    Settle();
    // There is a single post here, recorded before the UI thread acts on it, so the order is fixed
    // and the posts can be included.
    EXPECT_EQ(TakeJournal(true), "Context.checkSelfPermission " + storage + "\nActivity.runOnUiThread\nActivity.requestPermissions " + storage);
    ASSERT_TRUE(AnswerPrompt(false));
    Settle();
    EXPECT_EQ(answers, std::vector<std::string>{"deny"});
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_FALSE(permissions.HasPermission(storage));
    ask();
    Settle();
    ASSERT_TRUE(AnswerPrompt(true));
    Settle();
    EXPECT_EQ(answers, (std::vector<std::string>{"deny", "allow"}));
    EXPECT_TRUE(permissions.HasPermission(storage));
    // From the system on which the media store needs no permission, it counts as held without asking.
    SetSdk(29);
    // Empties the journal of the earlier requests, so that the empty take below proves the last
    // check asked Java nothing.
    TakeJournal();
    EXPECT_TRUE(permissions.HasPermission(storage));
    EXPECT_EQ(TakeJournal(), "");
}

TEST_F(PhoneTest, AJavaExceptionIsLoggedAndTheNextCallWorks) {
    Activity& activity = Service<AndroidBridge>::Get()->CurrentActivity();
    FailNext("Activity.startActivity");
    activity.StartViewActivity("https://apps.example.com/a");
    EXPECT_FALSE(HarnessEnv()->ExceptionCheck());
    EXPECT_TRUE(Logged(Log::Captured(), "Java call android/app/Activity.startActivity failed: java.lang.IllegalStateException: refused"));
    EXPECT_TRUE(Logged(Log::Captured(), "Nothing on the phone opened https://apps.example.com/a"));
    TakeJournal();
    activity.StartViewActivity("https://apps.example.com/b");
    EXPECT_NE(TakeJournal().find("Activity.startActivity android.intent.action.VIEW https://apps.example.com/b"), std::string::npos);

    // A dialog whose builder throws halfway is not shown, and what was made for it is released at once.
    FailNext("AlertDialog$Builder.setPositiveButton");
    // The lambda holds activity by reference and runs later on the UI thread; the Settle below
    // keeps it within the reference's life.
    activity.RunOnUiThread([&activity] {
        // Show is called on whatever Create returns, so Create must give a usable object even
        // after a step of the builder has failed.
        AlertDialogBuilder(activity).SetMessage("m").SetPositiveButton("Ok", nullptr).Create()->Show();
    });
    Settle();
    EXPECT_TRUE(Logged(Log::Captured(), "The dialog was not shown: its positive button failed"));
    EXPECT_EQ(TakeJournal().find("AlertDialog.show"), std::string::npos);
    // Checked while the phone is still up, so the release cannot be owed to the teardown.
    EXPECT_EQ(android::LiveCallbacks(), 0u);
}

// Collects callback events under a lock, so they may arrive on another thread than the one that
// takes them. Take also empties the list, so each expectation sees only what happened since the
// one before.
struct AdEvents {
    std::mutex mutex;
    std::vector<std::string> seen;
    void Add(std::string s) {
        std::lock_guard lock(mutex);
        seen.push_back(std::move(s));
    }
    std::vector<std::string> Take() {
        std::lock_guard lock(mutex);
        return std::exchange(seen, {});
    }
};

// Takes one ad object through load, show, a refused second show, close and a load without fill.
// The events object is declared before the ad because the ad's callbacks refer to it.
TEST_F(PhoneTest, AnInterstitialLoadsShowsOnceClosesAndGoes) {
    AdEvents events;
    auto ad = InterstitialAd::Create("ca-app-pub-3940256099942544/1033173712");
    ad->OnAdLoaded = [&] { events.Add("loaded"); };
    ad->OnAdFailedToLoad = [&](const std::string& m) { events.Add("failed " + m); };
    ad->OnAdOpening = [&] { events.Add("opening"); };
    ad->OnAdClosed = [&] { events.Add("closed"); };
    ad->OnAdFailedToShow = [&](const std::string& m) { events.Add("not shown " + m); };
    ad->LoadAd(AdRequest::Builder().TagForChildDirectedTreatment(false).AddExtra("max_ad_content_rating", "G").Build());
    Settle();
    EXPECT_EQ(events.Take(), std::vector<std::string>{"loaded"});
    EXPECT_TRUE(ad->IsLoaded());
    ad->Show();
    Settle();
    EXPECT_EQ(events.Take(), std::vector<std::string>{"opening"});
    EXPECT_FALSE(ad->IsLoaded()) << "shown once";
    // The first ad is still on screen, but showing it used up the load, so this call ends in
    // OnAdFailedToShow. The journal below holds one InterstitialAd.show, so the refusal came
    // before the SDK was asked.
    ad->Show();
    Settle();
    EXPECT_EQ(events.Take(), std::vector<std::string>{"not shown The ad is not loaded"});
    ASSERT_TRUE(CloseAd(true));
    Settle();
    EXPECT_EQ(events.Take(), std::vector<std::string>{"closed"});
    EXPECT_EQ(TakeJournal(),
              "MobileAds.setRequestConfiguration child=0\n"
              "InterstitialAd.load ca-app-pub-3940256099942544/1033173712 child=0 AdMobAdapter{max_ad_content_rating=G}\n"
              "InterstitialAd.setFullScreenContentCallback\nInterstitialAd.show");
    // The same object is loaded again after closing; with no fill the SDK's message must reach the
    // failure callback.
    SetFill(false);
    ad->LoadAd(AdRequest::Builder().Build());
    Settle();
    EXPECT_EQ(events.Take(), std::vector<std::string>{"failed No fill."});
    ad->Destroy();
    Settle();
}

TEST_F(PhoneTest, ARewardedAdWatchedToTheEndRewardsThenCloses) {
    AdEvents events;
    auto ad = RewardedAd::Create("ca-app-pub-3940256099942544/5224354917");
    ad->OnAdLoaded = [&] { events.Add("loaded"); };
    ad->OnUserEarnedReward = [&](const std::string& type, double amount) {
        // The cast to int keeps the text short: std::to_string of the double 10 would give
        // "10.000000".
        events.Add("reward " + type + " " + std::to_string(static_cast<int>(amount)));
    };
    ad->OnAdClosed = [&] { events.Add("closed"); };
    ad->LoadAd(AdRequest::Builder().TagForChildDirectedTreatment(true).Build());
    Settle();
    ad->Show();
    Settle();
    ASSERT_TRUE(CloseAd(true));
    Settle();
    // Nothing was taken in between, so this one comparison also fixes the order: the reward comes
    // before the close. The opening is absent because no handler was set for it.
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"loaded", "reward Reward 10", "closed"}));
    EXPECT_EQ(android::LiveCallbacks(), 0u) << "a closed ad keeps no callback";
    ad->Destroy();
}

TEST_F(PhoneTest, ABannerIsAddedAtTheBottomShownHiddenAndRemoved) {
    AdEvents events;
    auto banner = BannerView::Create("ca-app-pub-3940256099942544/6300978111", AdSize{320, 50}, AdPosition::Bottom);
    banner->OnAdLoaded = [&] { events.Add("loaded"); };
    banner->LoadAd(AdRequest::Builder().TagForChildDirectedTreatment(true).AddExtra("npa", "1").Build());
    // Called before anything has settled, so the banner is hidden while its load is under way. The
    // journal must still show the calls in the order they were made, and the load must still be
    // reported.
    banner->Hide();
    Settle();
    EXPECT_EQ(events.Take(), std::vector<std::string>{"loaded"});
    // 50 * 2.625 is 131.25, and the height comes back as a whole number of pixels, 131.
    EXPECT_EQ(banner->GetHeightInPixels(), 131.0f);  // 50 dp at the stand-in's density of 2.625
    EXPECT_EQ(TakeJournal(),
              "AdView.<init>\nAdView.setAdSize 320x50_as\n"
              "AdView.setAdUnitId ca-app-pub-3940256099942544/6300978111\nAdView.setAdListener\n"
              "Activity.addContentView AdView -2x-2 gravity 81\n"
              "MobileAds.setRequestConfiguration child=1\n"
              "AdView.loadAd ca-app-pub-3940256099942544/6300978111 child=1 AdMobAdapter{npa=1}\n"
              "AdView.setVisibility 8");
    banner->Show();
    Settle();
    EXPECT_EQ(TakeJournal(), "AdView.setVisibility 0");
    // After Destroy nothing reaches the view.
    banner->Destroy();
    // The banner object is still held after Destroy and may be called. The journal below ends with
    // removeView and has no setVisibility after it, so the call was dropped.
    banner->Show();
    Settle();
    // The listener is taken off before the view is destroyed, so the view has no listener left to
    // report to.
    EXPECT_EQ(TakeJournal(), "AdView.setAdListener none\nAdView.destroy\nViewGroup.removeView AdView");
}

}  // namespace
}  // namespace rt::test
