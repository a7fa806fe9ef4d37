/*
 * Spins the item wheel in a simulated engine and checks which item it lands on, what it shows and
 * hides on the way, and how the preview opens at the end. A spin test builds a small scene, lets
 * one frame pass, starts the spin and advances the engine, 24 frames to the simulated second,
 * until the wheel reports a stop. Spin state and KeepNumber are static, so tests that try several
 * speeds call Restart before each new scene. The loops that wait for a stop have a frame limit, so
 * a wheel that never stops cannot hang the run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WheelEngine.h"
#include "dressup/PlayAnimation.h"
#include "wheels/WheelMotion.h"
#include "platform/ui/Image.h"

namespace {

// Notes KeepNumber at the moment the preview opens (its children are shown then).
class KeepNumberProbe : public rt::Component {
public:
    // Null until Build sets it, so an enable that comes earlier records nothing.
    std::vector<bool>* seen = nullptr;
    void OnEnabled() override {
        if (seen) seen->push_back(LoadCharacterDressup::KeepNumber);
    }
};

// A picture the tests can tell apart by its path.
class Blank : public rt::TextureData {
public:
    int Width() const override { return 10; }
    int Height() const override { return 10; }
};

struct Rig {
    rt::GameObject* disc = nullptr;
    rt::GameObject* hint = nullptr;
    rt::GameObject* blocker = nullptr;
    Wheelspeen* wheel = nullptr;
    PlayAnimation* preview = nullptr;
};

class WheelspeenTest : public WheelEngine {
protected:
    // Equal limits fix the start speed and make a spin repeatable; the tests that compare exact
    // speeds rely on this.
    Rig Build(float speedMin, float speedMax) {
        Rig r;
        rt::GameObject* canvas = engine->CreateObject("Canvas");
        rt::GameObject* wheelRoot = engine->CreateObject("ItemWheel", canvas);
        r.disc = engine->CreateObject("Disc", wheelRoot);
        engine->CreateObject("Pointer", wheelRoot);
        engine->CreateObject("SpinButton", wheelRoot);
        // The hint is not handed to the wheel below, yet the tests expect the wheel to hide it and
        // bring it back, so keep this object's name and place in the tree.
        r.hint = engine->CreateObject("Hint", wheelRoot);
        r.blocker = engine->CreateObject("Prot", canvas);
        r.blocker->SetActive(false);

        rt::GameObject* doll = engine->CreateObject("Doll", canvas);
        for (int c = 0; c < 10; ++c)
            engine->CreateObject("Layer" + std::to_string(c), doll)->AddComponent<rt::Image>();
        auto* view = doll->AddComponent<LoadCharacterDressup>();
        rt::GameObject* anim = engine->CreateObject("Preview", canvas);
        anim->AddComponent<rt::Image>();
        for (const char* name : {"Backdrop", "Picture", "Frame"}) {
            rt::GameObject* child = engine->CreateObject(name, anim);
            child->AddComponent<rt::Image>();
            // Hidden before the probe is added, so the probe first fires when the preview shows
            // its children, not while the scene is being built.
            child->SetActive(false);
        }
        anim->Child(0)->AddComponent<KeepNumberProbe>()->seen = &seen;
        r.preview = anim->AddComponent<PlayAnimation>();
        r.preview->Personaj = doll;
        view->Anim = anim;

        r.wheel = r.disc->AddComponent<Wheelspeen>();
        r.wheel->initialSpeedMin = speedMin;
        r.wheel->initialSpeedMax = speedMax;
        r.wheel->Pers = doll;
        r.wheel->Prot = r.blocker;
        return r;
    }
    // Outlives a single Rig: each probe from Build appends here, so a loop that compares the
    // contents must clear it first.
    std::vector<bool> seen;
};

// Item 1 lies across the zero angle, from 338.5 up through 359.9 and on from 0 to 21.4. The other
// cases sit on both sides of a border, such as 65.4 for item 2 and 65.5 for item 3.
TEST_F(WheelspeenTest, SectorBordersGiveTheItemNumber) {
    struct Case {
        float angle;
        int item;
    };
    // The first entry names Case so that the type of the braced list can be deduced for the loop.
    for (Case c : {Case{21.5f, 2}, {65.5f, 3}, {110, 4}, {155, 5}, {200.5f, 6}, {246, 7}, {291, 8}, {338, 8},
                   {338.5f, 1}, {0, 1}, {21.4f, 1}, {65.4f, 2}, {290.9f, 7}, {359.9f, 1}}) {
        EXPECT_EQ(Wheelspeen::ItemOf(c.angle), c.item) << "angle " << c.angle;
    }
}

// The borders are every second border of the free disc: 338.5 to 65.4 covers free items 1 and 2
// and gives 9, and 65.5 to 154.9 covers 3 and 4 and gives 10.
TEST_F(WheelspeenTest, TheBonusDiscGivesOnlyTheRarerItemsEachOverTwoSectors) {
    struct Case {
        float angle;
        int item;
    };
    for (Case c : {Case{0, 9}, {21.5f, 9}, {65.4f, 9}, {338.5f, 9}, {65.5f, 10}, {154.9f, 10}, {155, 11}, {245.9f, 11},
                   {246, 12}, {338, 12}}) {
        EXPECT_EQ(Wheelspeen::BonusItemOf(c.angle), c.item) << "angle " << c.angle;
    }
}

TEST_F(WheelspeenTest, ABonusSpinShowsTheBonusDiscPicksARarerItemAndTheNextFreeSpinShowsTheFreeDisc) {
    for (float speed : {9.f, 17.f, 31.f}) {
        Restart();
        Rig r = Build(speed, speed);
        auto* image = r.disc->AddComponent<rt::Image>();
        r.wheel->FreePicture = rt::Sprite("free", std::make_shared<Blank>());
        r.wheel->BonusPicture = rt::Sprite("bonus", std::make_shared<Blank>());
        Frames(1);
        r.wheel->StartBonusSpin();
        EXPECT_EQ(image->GetSprite().Path(), "bonus");
        // Eight simulated seconds are enough: a start speed of 9 falls by 1.8 a second and passes
        // -0.5 after about 5.3 seconds.
        for (int k = 0; k < 24 * 8 && Wheelspeen::spining; ++k) engine->Frame();
        ASSERT_FALSE(Wheelspeen::spining);
        const float rest = r.disc->Rotation();
        EXPECT_EQ(r.preview->ItemID, Wheelspeen::BonusItemOf(rest)) << "stopped at " << rest;
        EXPECT_GE(r.preview->ItemID, 9);
        EXPECT_EQ(image->GetSprite().Path(), "bonus") << "the pick stays readable at rest";
        r.wheel->StartSpin();
        EXPECT_EQ(image->GetSprite().Path(), "free");
        for (int k = 0; k < 24 * 8 && Wheelspeen::spining; ++k) engine->Frame();
        EXPECT_EQ(r.preview->ItemID, Wheelspeen::ItemOf(r.disc->Rotation()));
        EXPECT_LE(r.preview->ItemID, 8);
    }
}

TEST_F(WheelspeenTest, TheHintComesBackAfterAWhileWithoutASpin) {
    Rig r = Build(10, 10);
    // Shown by hand first, so that finding it hidden later proves the spin did it.
    r.hint->SetActive(true);
    Frames(1);
    r.wheel->StartSpin();
    for (int k = 0; k < 24 * 7 && Wheelspeen::spining; ++k) engine->Frame();
    ASSERT_FALSE(Wheelspeen::spining);
    EXPECT_FALSE(r.hint->ActiveSelf()) << "a spin hides the hint";
    const int back = static_cast<int>(WheelMotion::HintBackSeconds * 24);
    // Checks two frames before the due time and two after it, which leaves room for rounding in
    // the frame count.
    Frames(back - 2);
    EXPECT_FALSE(r.hint->ActiveSelf()) << "not yet";
    Frames(4);
    EXPECT_TRUE(r.hint->ActiveSelf()) << "back after a while at rest";
}

TEST_F(WheelspeenTest, SpinShowsTheBlockerSlowsToZeroAndEndsAtMinusHalf) {
    for (float speed : {2.f, 14.f, 40.f}) {
        Restart();
        seen.clear();
        Rig r = Build(speed, speed);
        Frames(1);
        r.wheel->StartSpin();
        EXPECT_TRUE(r.blocker->ActiveSelf());
        EXPECT_FLOAT_EQ(Wheelspeen::currentSpeed, speed);
        EXPECT_FLOAT_EQ(Wheelspeen::speedDecr, speed / 5);
        // The speed drops by a fifth of its start value per second, so after five seconds it is
        // about zero for any start speed. The spin is still on then, because it ends only at -0.5.
        Frames(24 * 5);
        EXPECT_NEAR(Wheelspeen::currentSpeed, 0, speed * 1e-4) << "start speed " << speed;
        ASSERT_TRUE(Wheelspeen::spining);

        float before = Wheelspeen::currentSpeed;
        // The slowest case needs the most frames here: from speed 2 the drop is 0.4 a second, so
        // going from 0 to -0.5 takes 1.25 seconds, or about 30 frames.
        for (int k = 0; k < 200 && Wheelspeen::spining; ++k) {
            before = Wheelspeen::currentSpeed;
            engine->Frame();
        }
        ASSERT_FALSE(Wheelspeen::spining);
        // Together these two checks show that the spin ended on the very frame that reached -0.5,
        // not later.
        EXPECT_GT(before, -0.5f);
        EXPECT_LE(Wheelspeen::currentSpeed, -0.5f);

        EXPECT_FALSE(r.blocker->ActiveSelf());
        EXPECT_FALSE(r.hint->ActiveSelf());
        const float rest = r.disc->Rotation();
        EXPECT_EQ(r.preview->ItemID, Wheelspeen::ItemOf(rest)) << "stopped at " << rest;
        EXPECT_EQ(seen, std::vector<bool>{true}) << "KeepNumber is held while the preview opens";
        EXPECT_FALSE(LoadCharacterDressup::KeepNumber);
        Frames(5);
        EXPECT_FLOAT_EQ(r.disc->Rotation(), rest) << "the disc stays where it stopped";
    }
}

TEST_F(WheelspeenTest, SecondStartSpinDuringASpinIsIgnored) {
    Rig r = Build(5, 25);
    Frames(1);
    r.wheel->StartSpin();
    Frames(2);
    // No frame runs between these reads and the checks, so exact equality is right: a second start
    // that was let through would set both values anew.
    const float speed = Wheelspeen::currentSpeed, decr = Wheelspeen::speedDecr;
    r.wheel->StartSpin();
    EXPECT_EQ(Wheelspeen::currentSpeed, speed);
    EXPECT_EQ(Wheelspeen::speedDecr, decr);
}

TEST_F(WheelspeenTest, ItemWheelKeepsItsSpinApartFromTheCharacterWheel) {
    Rig r = Build(8, 8);
    Frames(1);
    r.wheel->StartSpin();
    EXPECT_TRUE(Wheelspeen::spining);
    EXPECT_FALSE(WheelSpinLS::spining);
    EXPECT_EQ(WheelSpinLS::currentSpeed, 0);
}

TEST_F(WheelspeenTest, MissingViewStillLowersTheBlocker) {
    Rig r = Build(1, 1);
    // With no character view the preview cannot be reached, but the end of the spin must still
    // free the screen and leave KeepNumber off.
    r.wheel->Pers.Reset();
    Frames(1);
    r.wheel->StartSpin();
    // Start speed 1 falls by 0.2 a second and needs about 7.5 seconds, or 180 frames, to reach
    // -0.5.
    for (int k = 0; k < 400 && Wheelspeen::spining; ++k) engine->Frame();
    EXPECT_FALSE(Wheelspeen::spining);
    EXPECT_FALSE(r.blocker->ActiveSelf());
    EXPECT_FALSE(LoadCharacterDressup::KeepNumber);
}

}  // namespace
