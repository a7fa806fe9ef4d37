// The native dialogs: texts and buttons of each type, listeners that keep their own type, clicks
// that arrive after their scene has gone, and the notices that follow saving a look.
#include <gtest/gtest.h>

#include "looks/LooksRig.h"
#include "looks/SerilizeElements.h"
#include "platform/core/JsonRecords.h"

namespace rt::test {
namespace {

// Drives the native dialogs through fakes that act only when told. A request goes to the scene's
// AndroidDialog, RunPending builds the dialog, and Press or Cancel answers it; Settle then runs
// the UI queue and two frames so that the click reaches the game. Saves take a similar path:
// AwaitSaves runs frames until the folder has written, and a further RunPending builds the notice.
// Newest reads the last dialog shown, so at least one must have been built before it is called.
class Dialogs : public LooksTest {
protected:
    AndroidDialog* Asker() const { return engine->Find("Canvas/Dialogs")->GetComponent<AndroidDialog>(); }
    const DialogContent& Newest() const { return bridge.activity.shown.back()->Content(); }
};

TEST_F(Dialogs, EachTypeShowsItsTextsAndButtons) {
    struct Case {
        DialogTypes type;
        const char *title, *message, *positive, *negative;
    } cases[] = {
        {DialogTypes::Photo, "Photo Saved!", "Your photo has been saved to the Gallery.", "Ok", ""},
        {DialogTypes::Rate, "Look Saved!", "Your style has been saved to My Looks.", "Ok", ""},
        {DialogTypes::Delete, "", "Are you sure you want to delete this look from the album?", "Delete", "No"},
    };
    Boot("DressUp");
    for (const Case& c : cases) {
        Asker()->showDialog(c.type);
        // In later rounds the previous dialog is still last in the list, so a different message
        // there also proves that the new one is not built yet.
        EXPECT_TRUE(bridge.activity.shown.empty() || bridge.activity.shown.back()->Content().message != c.message)
            << "built later, on the UI thread";
        bridge.activity.RunPending();
        ASSERT_FALSE(bridge.activity.shown.empty());
        EXPECT_EQ(Newest().title, c.title);
        EXPECT_EQ(Newest().message, c.message);
        EXPECT_EQ(Newest().positiveText, c.positive);
        EXPECT_EQ(Newest().negativeText, c.negative);
        EXPECT_TRUE(Newest().cancelable);
        EXPECT_EQ(Asker()->currDialogType, c.type);
    }
    // The count is compared because the last content would still be that of the Delete dialog.
    const std::size_t before = bridge.activity.shown.size();
    Asker()->showDialog(static_cast<DialogTypes>(7));
    bridge.activity.RunPending();
    EXPECT_EQ(bridge.activity.shown.size(), before) << "no dialog for an unknown type";
}

TEST_F(Dialogs, TheTextsAreTakenWhenAskedNotWhenBuilt) {
    Boot("DressUp");
    Asker()->showDialog(DialogTypes::Rate);
    // The change falls between asking and building, so a dialog that read the field while being
    // built would show "changed".
    Asker()->RateTitleText = "changed";
    bridge.activity.RunPending();
    EXPECT_EQ(Newest().title, "Look Saved!");
}

TEST_F(Dialogs, ADeleteDialogDeletesEvenWhenAnotherTypeWasAskedForSince) {
    WriteAlbum(AlbumOf(3));
    Boot("DressUp");
    Viewer()->ShowAlbum();
    Asker()->showDialog(DialogTypes::Delete);
    bridge.activity.RunPending();
    // This leaves two dialogs open and makes Rate the current type. A listener that looked up the
    // type at the click would take "Delete" for a Rate button and delete nothing.
    Asker()->showDialog(DialogTypes::Rate);
    bridge.activity.RunPending();
    ASSERT_TRUE(bridge.activity.Press(DialogButton::Positive));  // "Ok" of the newer notice
    Settle();
    EXPECT_EQ(Album(), AlbumOf(3));
    // Presses go to the newest open dialog first, so the Delete dialog is reached only now that
    // the notice is answered.
    ASSERT_TRUE(bridge.activity.Press(DialogButton::Positive));  // "Delete"
    EXPECT_EQ(Album(), AlbumOf(3)) << "the click waits for the main thread";
    Settle();
    // ShowAlbum opens on the newest look, so of hairs 1, 2 and 3 it is hair 3, worn by girl 2,
    // that goes.
    EXPECT_EQ(Album(), "{\"Poze\":[{\"IDP\":[0,1,0,0,0,0,0,0,0,0]},{\"IDP\":[0,2,0,0,0,0,0,0,0,1]}]}");
}

TEST_F(Dialogs, NoAndCancelChangeNothing) {
    WriteAlbum(AlbumOf(2));
    Boot("DressUp");
    Viewer()->ShowAlbum();
    // Both passes share one scene and album: the first presses "No", the second cancels, and each
    // must leave the two looks for the other to be meaningful.
    for (bool cancel : {false, true}) {
        Asker()->showDialog(DialogTypes::Delete);
        bridge.activity.RunPending();
        ASSERT_TRUE(cancel ? bridge.activity.Cancel() : bridge.activity.Press(DialogButton::Negative));
        Settle();
        EXPECT_EQ(Album(), AlbumOf(2));
    }
}

TEST_F(Dialogs, AClickAfterTheSceneWentDeletesNothing) {
    WriteAlbum(AlbumOf(2));
    Boot("DressUp");
    Viewer()->ShowAlbum();
    Asker()->showDialog(DialogTypes::Delete);
    bridge.activity.RunPending();
    // The dialog belongs to the activity, not the scene, so it stays open through both journeys
    // and can still be pressed below.
    Travel("Wheel");
    // A new dress-up scene with its own viewer: the old dialog must not reach it either.
    Travel("DressUp");
    Log::StartCapture();
    ASSERT_TRUE(bridge.activity.Press(DialogButton::Positive));
    Settle();
    EXPECT_EQ(Album(), AlbumOf(2));
    // The single log line shows that the click did arrive and was turned away; an unchanged album
    // alone would also fit a click that got lost.
    EXPECT_EQ(LinesStarting(Log::StopCapture(), "the album that asked to delete is gone; nothing deleted"), 1);
}

TEST_F(Dialogs, LookSavedFollowsOnlyASaveThatReachedTheFile) {
    Boot("DressUp");
    auto* store = engine->Find("Canvas/Roster")->GetComponent<SerilizeElements>();
    store->SaveDataAddElement();
    AwaitSaves();
    // The notice is asked for once a frame has brought back the write's result, so the UI queue
    // must run after AwaitSaves.
    bridge.activity.RunPending();
    ASSERT_EQ(bridge.activity.shown.size(), 1u);
    EXPECT_EQ(Newest().title, "Look Saved!");
    EXPECT_TRUE(engine->Find("RevisteBut")->GetComponent<Button>()->Interactable()) << "the album has a look now";
    // Only the next write fails. The first look is already in the file, so this tests the failure
    // notice on an album that is not empty.
    folder.FailNextWrites(1);
    store->SaveDataAddElement();
    AwaitSaves();
    bridge.activity.RunPending();
    ASSERT_EQ(bridge.activity.shown.size(), 2u);
    EXPECT_EQ(Newest().title, "Look Not Saved");
    EXPECT_EQ(Newest().message, "Your style could not be saved to My Looks.");
    EXPECT_EQ(Newest().positiveText, "Ok");
}

TEST_F(Dialogs, ALookIsWrittenAfterTheTapsFrameAndItsNoticeFollowsTheResult) {
    struct Case {
        const char* what;
        int failures;
        const char* title;
    } cases[] = {{"written", 0, "Look Saved!"}, {"failed", 1, "Look Not Saved"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boot("DressUp");
        auto* store = engine->Find("Canvas/Roster")->GetComponent<SerilizeElements>();
        // The folder and the bridge outlive the TearDown and SetUp at the end of a pass, so their
        // counts are measured from here and not from zero.
        const int writes = folder.WriteCount();
        const std::size_t shown = bridge.activity.shown.size();
        folder.FailNextWrites(c.failures);
        store->SaveDataAddElement();
        bridge.activity.RunPending();
        EXPECT_EQ(folder.WriteCount(), writes) << "nothing is written inside the tap's frame";
        EXPECT_EQ(Album(), "<none>");
        EXPECT_EQ(bridge.activity.shown.size(), shown) << "no notice before the result";
        // This holds in the failing pass too, since the failure is not known until the write has
        // been tried.
        EXPECT_EQ(SerilizeElements::LoadData().value_or(Serilizer{}).Poze.size(), 1u) << "reads see the look to come";
        Frames(1);
        bridge.activity.RunPending();
        EXPECT_EQ(folder.PendingWrites(), 0u);
        ASSERT_EQ(bridge.activity.shown.size(), shown + 1);
        EXPECT_EQ(Newest().title, c.title);
        EXPECT_EQ(Album() == "<none>", c.failures > 0);
        TearDown();
        folder.DeleteFile("/data/Saves.json");
        SetUp();
    }
}

TEST_F(Dialogs, TwoSavesInOneFrameKeepTheirOrderAndEachGetsItsNotice) {
    WriteAlbum(AlbumOf(10));
    Boot("DressUp");
    auto* store = engine->Find("Canvas/Roster")->GetComponent<SerilizeElements>();
    const std::size_t shown = bridge.activity.shown.size();
    CharacterInit::CC = 1;
    // Slot 1 is the hair, and the album uses 1 to 10 there, so 20 and 21 tell the two new looks
    // apart from the old ones.
    CharacterInit::Personaje[1]->IDP[1] = 20;
    store->SaveDataAddElement();
    CharacterInit::CC = 2;
    CharacterInit::Personaje[2]->IDP[1] = 21;
    // The first save (still being written) filled the album: this one asks before the oldest look makes room.
    store->SaveDataAddElement();
    ASSERT_NE(engine->Find("Canvas/AlbumFullAsk"), nullptr);
    EXPECT_EQ(folder.PendingWrites(), 1u) << "nothing more written before the answer";
    store->SaveDataMakeRoom();
    // Album reads the stored file and not the pending looks, so it still shows the ten from the
    // setup.
    EXPECT_EQ(Album(), AlbumOf(10)) << "both still to be written";
    AwaitSaves();
    const Serilizer album = rt::json::Deserialize<Serilizer>(Album());
    ASSERT_EQ(album.Poze.size(), 11u) << "the second save built on the first";
    // Ten looks plus two less the oldest make 11: hairs 2 to 10 take places 0 to 8, then 20 and 21
    // follow at 9 and 10.
    EXPECT_EQ(album.Poze[0]->IDP[1], 2) << "the oldest look went once";
    EXPECT_EQ(album.Poze[9]->IDP[1], 20);
    EXPECT_EQ(album.Poze[10]->IDP[1], 21);
    EXPECT_EQ(folder.WriteCount(), 3) << "the setup's write and the two saves, none merged or lost";
    bridge.activity.RunPending();
    ASSERT_EQ(bridge.activity.shown.size(), shown + 2);
    EXPECT_EQ(bridge.activity.shown[shown]->Content().title, "Look Saved!");
    EXPECT_EQ(Newest().title, "Look Saved!");
}

}  // namespace
}  // namespace rt::test
