// The game's own components on the phone's services: the delete question and the notices built on the
// stand-in activity's UI thread and answered on the main thread, and the ads manager's requests with the
// child-directed tag and "npa" as the stored age and consent require.
#include <gtest/gtest.h>

#include "ads/AdMob.h"
#include "android/PhoneRig.h"
#include "looks/LooksRig.h"
#include "shell/AgeData.h"

namespace rt::test {
namespace {

// The game's scenes with the phone's services in place of the doubles.
class GamePhoneTest : public LooksTest {
protected:
    void SetUp() override {
        LooksTest::SetUp();
        ASSERT_TRUE(HarnessEnv());
        ASSERT_TRUE(android::JavaApiLoaded()) << "the port's Java side did not load: see Signatures";
        TakeVmMessages();
        // Counted before the phone exists, so that TearDown can check that every global reference
        // made since has been released.
        globalsBefore = android::Global::Live();
        appInfo.android = true;
        // Created after the base setup, so that its services take the place of the doubles
        // installed there.
        phone = std::make_unique<Phone>(appInfo, &prefs);
    }
    void TearDown() override {
        // The phone is null if an ASSERT in SetUp stopped early; then there is nothing to settle
        // or to count.
        if (!phone) return LooksTest::TearDown();
        // The order matters: pending work finishes while game and phone both exist, the game then
        // goes down with the services still there, and the phone goes last. Only after that must
        // the reference count be back at its start.
        phone->Settle([this] { Frames(1); });
        LooksTest::TearDown();
        phone.reset();
        ExpectAllReleased(globalsBefore);
    }
    // The UI thread and the game's frames until both have nothing left.
    void SettlePhone() {
        phone->Settle([this] { Frames(1); });
    }

    std::unique_ptr<Phone> phone;
    int globalsBefore = 0;
};


class GameOnPhone : public GamePhoneTest {
protected:
    // Needs a booted scene that has "Canvas/Dialogs"; the lookup result is used without a null
    // check.
    AndroidDialog* Asker() const { return engine->Find("Canvas/Dialogs")->GetComponent<AndroidDialog>(); }
};

TEST_F(GameOnPhone, TheDeleteQuestionIsBuiltOnTheUiThreadAndItsDeleteRunsOnTheMainThread) {
    // Written before Boot, so that the game finds the three looks when it starts.
    WriteAlbum(AlbumOf(3));
    Boot("DressUp");
    Viewer()->ShowAlbum();
    // Empties the journal, so that the next read holds only what the question itself causes.
    TakeJournal();
    Asker()->showDialog(DialogTypes::Delete);
    SettlePhone();
    // With true the journal also lists the hand-over to the UI thread, which the plain calls below
    // leave out.
    EXPECT_EQ(TakeJournal(true),
              "Activity.runOnUiThread\n"
              "AlertDialog$Builder.<init>\n"
              "AlertDialog$Builder.setMessage Are you sure you want to delete this look from the album?\n"
              "AlertDialog$Builder.setCancelable true\n"
              "AlertDialog$Builder.setPositiveButton Delete\n"
              "AlertDialog$Builder.setNegativeButton No\n"
              "AlertDialog$Builder.setOnDismissListener\n"
              "AlertDialog$Builder.create\n"
              "AlertDialog.show title=null message=Are you sure you want to delete this look from the album? "
              "cancelable=true positive=Delete negative=No");
    EXPECT_EQ(android::LiveCallbacks(), 3u) << "both buttons and the dismiss listener, kept while the dialog shows";
    ASSERT_TRUE(Press(DialogButton::Positive));
    // Waits for the UI thread alone and runs no game frame, which is what lets the next check see
    // the album still untouched.
    ASSERT_TRUE(WaitUi());
    EXPECT_EQ(Album(), AlbumOf(3)) << "the click waits for the main thread";
    EXPECT_EQ(android::LiveCallbacks(), 0u) << "released as the dialog closed";
    EXPECT_EQ(TakeJournal(), "Dialog.dismiss");
    // Now game frames run too, so the click reaches the game and the look is deleted.
    SettlePhone();
    // The save has to finish before the stored album is read back; of the three looks, two remain.
    AwaitSaves();
    EXPECT_EQ(Album(), "{\"Poze\":[{\"IDP\":[0,1,0,0,0,0,0,0,0,0]},{\"IDP\":[0,2,0,0,0,0,0,0,0,1]}]}");
}

TEST_F(GameOnPhone, ANoticeHasItsTitleAndOneButtonAndACancelReleasesItsListeners) {
    Boot("DressUp");
    // The notice is ended once by its button and once by a cancel, because both ways must release
    // the listeners.
    for (bool cancel : {false, true}) {
        TakeJournal();
        Asker()->showDialog(DialogTypes::Rate);
        SettlePhone();
        EXPECT_EQ(TakeJournal(),
                  "AlertDialog$Builder.<init>\nAlertDialog$Builder.setTitle Look Saved!\n"
                  "AlertDialog$Builder.setMessage Your style has been saved to My Looks.\n"
                  "AlertDialog$Builder.setCancelable true\nAlertDialog$Builder.setPositiveButton Ok\n"
                  "AlertDialog$Builder.setOnDismissListener\nAlertDialog$Builder.create\n"
                  "AlertDialog.show title=Look Saved! message=Your style has been saved to My Looks. cancelable=true "
                  "positive=Ok negative=null");
        EXPECT_FALSE(Press(DialogButton::Negative)) << "no second button";
        ASSERT_TRUE(cancel ? CancelDialog() : Press(DialogButton::Positive));
        SettlePhone();
        EXPECT_EQ(android::LiveCallbacks(), 0u);
        // A cancel is followed by a dismiss, so both endings pass through the dismiss listener.
        EXPECT_EQ(TakeJournal(), cancel ? "Dialog.cancel\nDialog.dismiss" : "Dialog.dismiss");
    }
}

class AdsOnPhone : public GamePhoneTest {
protected:
    // Wires the banner and the interstitial by hand and lets them run one frame. Initialize is
    // left to the test, so that it can empty the journal first and see the requests alone.
    AdMob* MakeManager() {
        GameObject* o = engine->CreateObject("Ads");
        auto* m = o->AddComponent<AdMob>();
        m->banner = Handle<AdBanner>(o->AddComponent<AdBanner>());
        m->interstital = Handle<AdInterstitial>(o->AddComponent<AdInterstitial>());
        Frames(1);
        return m;
    }
};

TEST_F(AdsOnPhone, RequestsCarryTheChildTagAndNpaAsTheStoredAgeAndConsentRequire) {
    struct Case {
        // With nothing stored, an adult's requests go out as if consent had been given, without
        // "npa". The last case shows that being underage adds it even when the stored consent is
        // 1.
        int storedConsent;  // -1: none stored
        bool underage;
        const char* tag;
        const char* extras;
    } cases[] = {
        {-1, false, "child=0", "AdMobAdapter{max_ad_content_rating=G}"},
        {1, false, "child=0", "AdMobAdapter{max_ad_content_rating=G}"},
        {0, false, "child=0", "AdMobAdapter{max_ad_content_rating=G npa=1}"},
        {1, true, "child=1", "AdMobAdapter{max_ad_content_rating=G npa=1}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedConsent);
        TearDown();
        SetUp();
        // Stored before the manager is created, so that the value is in place whenever the manager
        // reads it.
        if (c.storedConsent >= 0) prefs.SetInt("AdConsent", c.storedConsent);
        AgeData::IsUnderage = c.underage;
        AdMob* manager = MakeManager();
        TakeJournal();
        manager->Initialize();
        SettlePhone();
        // The child tag belongs to a configuration shared by all requests, so the same line is
        // expected twice: once before the banner's load and once before the interstitial's.
        const std::string tag = std::string("MobileAds.setRequestConfiguration ") + c.tag;
        EXPECT_EQ(TakeJournal(),
                  "MobileAds.initialize\n"
                  "AdView.<init>\nAdView.setAdSize 320x50_as\nAdView.setAdUnitId ca-app-pub-3940256099942544/6300978111\n"
                  "AdView.setAdListener\nActivity.addContentView AdView -2x-2 gravity 81\n"
                  // The game keeps a new banner hidden until it has loaded and the game wants it shown.
                  "AdView.setVisibility 8\n" +
                      tag + "\nAdView.loadAd ca-app-pub-3940256099942544/6300978111 " + c.tag + " " + c.extras + "\n" + tag +
                      "\nInterstitialAd.load ca-app-pub-3940256099942544/1033173712 " + c.tag + " " + c.extras +
                      "\nInterstitialAd.setFullScreenContentCallback\nAdView.setVisibility 8");
    }
}

}  // namespace
}  // namespace rt::test
