// The native dialogs: texts and buttons of each type, listeners that keep their own type, clicks
// that arrive after their scene has gone, and the notices that follow saving a look.
#include <gtest/gtest.h>

#include "looks/LooksRig.h"
#include "looks/SerilizeElements.h"

namespace rt::test {
namespace {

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
    const std::size_t before = bridge.activity.shown.size();
    Asker()->showDialog(static_cast<DialogTypes>(7));
    bridge.activity.RunPending();
    EXPECT_EQ(bridge.activity.shown.size(), before) << "no dialog for an unknown type";
}

TEST_F(Dialogs, TheTextsAreTakenWhenAskedNotWhenBuilt) {
    Boot("DressUp");
    Asker()->showDialog(DialogTypes::Rate);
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
    Asker()->showDialog(DialogTypes::Rate);
    bridge.activity.RunPending();
    ASSERT_TRUE(bridge.activity.Press(DialogButton::Positive));  // "Ok" of the newer notice
    Settle();
    EXPECT_EQ(Album(), AlbumOf(3));
    ASSERT_TRUE(bridge.activity.Press(DialogButton::Positive));  // "Delete"
    EXPECT_EQ(Album(), AlbumOf(3)) << "the click waits for the main thread";
    Settle();
    EXPECT_EQ(Album(), "{\"Poze\":[{\"IDP\":[0,1,0,0,0,0,0,0,0,0]},{\"IDP\":[0,2,0,0,0,0,0,0,0,1]}]}");
}

TEST_F(Dialogs, NoAndCancelChangeNothing) {
    WriteAlbum(AlbumOf(2));
    Boot("DressUp");
    Viewer()->ShowAlbum();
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
    Travel("Wheel");
    // A new dress-up scene with its own viewer: the old dialog must not reach it either.
    Travel("DressUp");
    Log::StartCapture();
    ASSERT_TRUE(bridge.activity.Press(DialogButton::Positive));
    Settle();
    EXPECT_EQ(Album(), AlbumOf(2));
    EXPECT_EQ(LinesStarting(Log::StopCapture(), "AndroidDialog: the album that asked to delete is gone"), 1);
}

TEST_F(Dialogs, LookSavedFollowsOnlyASaveThatReachedTheFile) {
    Boot("DressUp");
    auto* store = engine->Find("Canvas/Roster")->GetComponent<SerilizeElements>();
    store->SaveDataAddElement();
    bridge.activity.RunPending();
    ASSERT_EQ(bridge.activity.shown.size(), 1u);
    EXPECT_EQ(Newest().title, "Look Saved!");
    EXPECT_TRUE(engine->Find("RevisteBut")->GetComponent<Button>()->Interactable()) << "the album has a look now";
    folder.FailNextWrites(1);
    store->SaveDataAddElement();
    bridge.activity.RunPending();
    ASSERT_EQ(bridge.activity.shown.size(), 2u);
    EXPECT_EQ(Newest().title, "Look Not Saved");
    EXPECT_EQ(Newest().message, "Your style could not be saved to My Looks.");
    EXPECT_EQ(Newest().positiveText, "Ok");
}

}  // namespace
}  // namespace rt::test
