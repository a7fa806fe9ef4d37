// The photo button: names from one clock reading, the interface hidden for exactly the captured frame,
// the permission flow, a second press ignored, and the notices that follow the gallery's answer.
#include <gtest/gtest.h>

#include "dressup/Messege.h"
#include "looks/LooksRig.h"
#include "looks/ScreenShot.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"

namespace rt::test {
namespace {

// Only the millisecond goes in unpadded: hour 9 becomes "09", but millisecond 7 ends the name as
// "-7". Names from the same second therefore do not sort by time as text, since "-48" comes before
// "-7".
TEST(ScreenShotName, DateTimeThenTheMillisecondWithoutLeadingZeros) {
    struct Case {
        DateTime at;
        const char* name;
    } cases[] = {
        {{2026, 3, 14, 9, 5, 27, 48}, "2026-03-14 09-05-27-48.png"},
        {{2026, 3, 14, 9, 5, 27, 7}, "2026-03-14 09-05-27-7.png"},
        {{2026, 12, 31, 23, 59, 59, 999}, "2026-12-31 23-59-59-999.png"},
        {{2027, 1, 1, 0, 0, 0, 0}, "2027-01-01 00-00-00-0.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(ScreenShot::FileName(c.at), c.name);
}

// Reads the interface in two ways, because a photo turns off Image components and leaves their
// objects active. Active looks at an object's own flag and Drawn at its Image's, so a test can
// tell "not drawn" from "not active".
class Photo : public LooksTest {
protected:
    // Found once: the button is inactive while the picture is taken.
    ScreenShot* Button() {
        if (!shot) shot = engine->Find("Canvas/PhotoBut")->GetComponent<ScreenShot>();
        return shot;
    }
    // Raw pointer, looked up on first use and not refreshed, so a test that loads another scene
    // must stop calling Button() afterwards.
    ScreenShot* shot = nullptr;
    bool Active(const std::string& name) const {
        for (const auto& c : engine->Find("Canvas")->Children())
            if (c->Name() == name) return c->ActiveSelf();
        // A name that matches no direct child of Canvas also gives false, so a false result does
        // not show that the object exists.
        return false;
    }
    // Whether the image of an active object draws.
    bool Drawn(const std::string& path) const {
        GameObject* o = engine->Find(path);
        auto* image = o ? o->GetComponent<Image>() : nullptr;
        return image && image->Enabled();
    }
};

// Follows one photo frame by frame. The press hides the images at once and the first frame
// captures and stores. By the end of the second the interface is back, flash and shutter are
// running and the run is over.
TEST_F(Photo, TakesOnePictureWithoutTheInterfaceAndPutsItBack) {
    permissions.Grant(ScreenShot::StoragePermission);
    GeneralManager::SoundVolume = 0.4f;
    Boot("DressUp");
    ASSERT_FALSE(Active("ResetButton")) << "a blank girl has no reset button";
    ASSERT_TRUE(Drawn("Canvas/PhotoBut"));
    ASSERT_TRUE(Drawn("Canvas/ItemMenu/Board"));
    Button()->TakeScreenshot();
    // Everything but the room and the girl is off for the picture, its objects still active.
    EXPECT_FALSE(Drawn("Canvas/PhotoBut")) << "its own button is hidden too";
    EXPECT_FALSE(Drawn("Canvas/ItemMenu/Board"));
    EXPECT_TRUE(Active("ItemMenu"));
    EXPECT_TRUE(Drawn("Canvas/Background"));
    EXPECT_TRUE(Drawn("Canvas/Doll/Body"));
    // Lying under Doll is not enough to stay in the picture: Body is still drawn while Shine goes
    // off.
    EXPECT_FALSE(engine->Find("Canvas/Doll/Shine")->GetComponent<Image>()->Enabled());
    Frames(1);
    ASSERT_EQ(gallery.Saves().size(), 1u) << "captured at the end of the frame drawn without the interface";
    const auto save = gallery.Saves()[0];
    EXPECT_EQ(save.album, "Pictures/Style Wheel Dress Up");
    EXPECT_EQ(save.fileName, "2026-03-14 09-05-27-48.png");
    EXPECT_EQ(save.image.width, engine->ScreenWidth());
    EXPECT_EQ(save.image.height, engine->ScreenHeight());
    // Three values per pixel and no padding at row ends, so a 4 by 2 picture would hold 24.
    EXPECT_EQ(save.image.pixels.size(), static_cast<std::size_t>(save.image.width * save.image.height * 3));
    // The picture is stored, but the run lasts until the interface is back one frame later.
    EXPECT_TRUE(Button()->Taking());
    Frames(1);
    EXPECT_TRUE(Drawn("Canvas/PhotoBut"));
    EXPECT_TRUE(Drawn("Canvas/ItemMenu/Board"));
    EXPECT_FALSE(Active("ResetButton")) << "what was hidden before stays hidden";
    EXPECT_TRUE(engine->Find("Canvas/Doll/Shine")->GetComponent<Image>()->Enabled());
    EXPECT_TRUE(Active("CameraFlash"));
    // The shutter plays from its own source, beside the button's click.
    AudioSource* sound = Button()->shutterSound.Get();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->Clip().Path(), "Audio/shutter");
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_FLOAT_EQ(sound->Volume(), 0.4f);
    EXPECT_FALSE(Button()->Taking());
    Settle();
    ASSERT_EQ(bridge.activity.shown.size(), 1u);
    EXPECT_EQ(bridge.activity.shown[0]->Content().title, "Photo Saved!");
    Frames(24);
    EXPECT_FALSE(Active("CameraFlash")) << "the flash ends by itself";
}

// Images are put back from what was on at the press: Badge and Bubble return, Board stays off.
// Because objects are not deactivated, the bubble can go on fading and close itself after the
// photo.
TEST_F(Photo, HoldsWhatItShowsOnlySoANewControlNeverSlipsInAndABubbleGoesOnAfterwards) {
    permissions.Grant(ScreenShot::StoragePermission);
    Boot("DressUp");
    // A control the photo button was never told about, one image already off, and a bubble playing.
    GameObject* badge = engine->CreateObject("Badge", engine->Find("Canvas"));
    auto* badgeImage = badge->AddComponent<Image>();
    auto* shineOff = engine->Find("Canvas/ItemMenu/Board")->GetComponent<Image>();
    shineOff->SetEnabled(false);
    GameObject* bubble = nullptr;
    for (const auto& c : engine->Find("Canvas")->Children())
        if (c->Name() == "Bubble") bubble = c.get();
    ASSERT_NE(bubble, nullptr);
    bubble->SetActive(true);
    bubble->GetComponent<Messege>()->ShowMessege();
    Frames(1);
    ASSERT_TRUE(Drawn("Canvas/Bubble"));
    Button()->TakeScreenshot();
    EXPECT_FALSE(badgeImage->Enabled());
    EXPECT_FALSE(Drawn("Canvas/Bubble"));
    EXPECT_TRUE(bubble->ActiveSelf()) << "the bubble's object stays active, so its fade goes on";
    Frames(2);
    ASSERT_EQ(gallery.Saves().size(), 1u);
    EXPECT_TRUE(badgeImage->Enabled());
    EXPECT_TRUE(Drawn("Canvas/Bubble"));
    EXPECT_FALSE(shineOff->Enabled()) << "what was off before stays off";
    Frames(24 * 5);
    EXPECT_FALSE(bubble->ActiveSelf()) << "the bubble closed by itself after the photo";
}

// The first two presses fall in the same run and give one picture. Three frames outlast the two a
// run needs, so the third press starts a new one: two saves, not three.
TEST_F(Photo, ASecondPressWhileTakingIsIgnored) {
    permissions.Grant(ScreenShot::StoragePermission);
    Boot("DressUp");
    Button()->TakeScreenshot();
    Button()->TakeScreenshot();
    Frames(3);
    Button()->TakeScreenshot();
    Frames(3);
    EXPECT_EQ(gallery.Saves().size(), 2u);
}

// The refused press must end with Taking() false, or the press after the answer would be ignored
// as a second one.
TEST_F(Photo, WithoutThePermissionTheFirstPressAsksAndStoresNothing) {
    Boot("DressUp");
    Button()->TakeScreenshot();
    Frames(6);
    EXPECT_EQ(permissions.Requested(), (std::vector<std::string>{ScreenShot::StoragePermission}));
    EXPECT_TRUE(gallery.Saves().empty());
    EXPECT_FALSE(Active("CameraFlash"));
    EXPECT_TRUE(Active("PhotoBut"));
    EXPECT_FALSE(Button()->Taking());
    permissions.AnswerAll(true);
    Button()->TakeScreenshot();
    Frames(3);
    EXPECT_EQ(gallery.Saves().size(), 1u);
}

TEST_F(Photo, AFailedStoreGetsItsOwnNotice) {
    permissions.Grant(ScreenShot::StoragePermission);
    gallery.SetStores(false);
    Boot("DressUp");
    Button()->TakeScreenshot();
    Frames(3);
    Settle();
    ASSERT_EQ(bridge.activity.shown.size(), 1u);
    EXPECT_EQ(bridge.activity.shown[0]->Content().title, "Photo Not Saved");
}

// After one frame the picture is stored but the run is unfinished, so the scene change lands
// between the two. The frames and Settle() that follow give a leftover step or a late answer the
// chance to show a notice.
TEST_F(Photo, TheSceneGoingMidPhotoEndsTheRunQuietly) {
    permissions.Grant(ScreenShot::StoragePermission);
    Boot("DressUp");
    Button()->TakeScreenshot();
    Frames(1);
    ASSERT_EQ(gallery.Saves().size(), 1u);
    // The scene goes before the interface comes back and before the gallery's answer is drained.
    ASSERT_TRUE(engine->Scenes().LoadNow("Wheel").Ok());
    Frames(3);
    Settle();
    EXPECT_TRUE(bridge.activity.shown.empty()) << "no notice for a scene that is gone";
    EXPECT_EQ(engine->Find("ScreenShot STG"), nullptr);
}

}  // namespace
}  // namespace rt::test
