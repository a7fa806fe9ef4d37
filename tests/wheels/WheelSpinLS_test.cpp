/*
 * Drives the wheel component through a small hand-built scene, one engine frame at a time. A
 * typical test fills the roster and the current girl, builds a rig, runs one frame so the wheel
 * starts, then spins it, picks a girl or presses reset, and reads back the disc's angle, labels,
 * buttons and shared statics. Roster and current girl have to be set before that first frame,
 * since the wheel takes its starting angle and buttons from them. Girls are numbered 0 to 3, and
 * girl g rests at g * 90 + 3 degrees, which gives 3, 93, 183 and 273.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "WheelEngine.h"
#include "looks/SerilizeElements.h"
#include "wheels/WheelMotion.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

// Plain pointers that nothing here deletes. They become invalid at Restart, which destroys the
// engine that made the objects.
struct Rig {
    rt::GameObject* disc = nullptr;
    rt::GameObject* hint = nullptr;
    rt::GameObject* resetButton = nullptr;
    rt::GameObject* nextButton = nullptr;
    rt::GameObject* character = nullptr;
    std::array<rt::GameObject*, 4> labels{};
    WheelSpinLS* wheel = nullptr;

    std::string LabelState(int j) const { return labels[j]->GetComponent<rt::AnimationPlayer>()->CurrentState(); }
    // Children count from 0 in the order Build adds the layers, so a layer constant of
    // LoadCharacterDressup can be passed as the index.
    std::string LayerSprite(int child) const {
        return character->Child(child)->GetComponent<rt::Image>()->GetSprite().Path();
    }
};

class WheelSpinLSTest : public WheelEngine {
protected:
    // The disc sits under a parent whose fourth child is the hint hidden when a spin ends.
    Rig Build(float speedMin = 10, float speedMax = 10) {
        Rig r;
        rt::GameObject* canvas = engine->CreateObject("Canvas");
        rt::GameObject* wheelRoot = engine->CreateObject("WheelRoot", canvas);
        r.disc = engine->CreateObject("Disc", wheelRoot);
        // Rim and Pointer just take child places 1 and 2, which puts the hint at index 3. Removing
        // or reordering them would make the wheel hide a different object.
        engine->CreateObject("Rim", wheelRoot);
        engine->CreateObject("Pointer", wheelRoot);
        r.hint = engine->CreateObject("Hint", wheelRoot);
        for (int j = 0; j < 4; ++j) {
            r.labels[j] = engine->CreateObject("Label" + std::to_string(j), canvas);
            auto* player = r.labels[j]->AddComponent<rt::AnimationPlayer>();
            player->SetState("Active", "wheel-label-active");
            player->SetState("DefaultWheel", "wheel-label-default");
        }
        r.character = engine->CreateObject("Character", canvas);
        for (int c = 0; c < 10; ++c)
            engine->CreateObject("Layer" + std::to_string(c), r.character)->AddComponent<rt::Image>();
        r.character->AddComponent<LoadCharacterDressup>();
        r.resetButton = engine->CreateObject("ButtonReset", canvas);
        r.nextButton = engine->CreateObject("NextButton", canvas);
        // Starts hidden while the reset button starts shown, so a change in either one must come
        // from the wheel.
        r.nextButton->SetActive(false);

        // Adding the component already resets the shared spin state, as the last test shows. The
        // fields are filled in afterwards, so a frame has to run before the started wheel can be
        // checked.
        r.wheel = r.disc->AddComponent<WheelSpinLS>();
        // Equal bounds leave the draw a single value, so the default rig starts its spins at
        // exactly 10.
        r.wheel->initialSpeedMin = speedMin;
        r.wheel->initialSpeedMax = speedMax;
        for (int j = 0; j < 4; ++j) r.wheel->Texte[j] = r.labels[j];
        r.wheel->Character = r.character;
        r.wheel->ButtonReset = r.resetButton;
        r.wheel->NextButton = r.nextButton;
        return r;
    }
    // Runs frames until the pending turn is over; fails after a few full turns' worth.
    void FinishTurn(const Rig& r) {
        // At five degrees a frame a full turn takes 72 frames, so 400 leaves room for more than
        // five turns.
        for (int k = 0; k < 400 && !r.wheel->Normalize; ++k) engine->Frame();
        // A failed ASSERT returns from this helper alone; the calling test still goes on to its
        // own checks.
        ASSERT_TRUE(r.wheel->Normalize) << "the turn never entered its window";
    }
};

TEST_F(WheelSpinLSTest, SectorBordersPickTheGirlUnderThePointer) {
    struct Case {
        float angle;
        int girl;
    };
    // A sector includes its lower border: 46.9 is still girl 0 and 47 is girl 1. The last border
    // lies between 321 and 321.5, so girl 0's sector runs from there through 360 and on to 47.
    for (Case c : {Case{47, 1}, {139, 2}, {230, 3}, {321, 3}, {321.5f, 0}, {0, 0}, {46.9f, 0}, {138.9f, 1},
                   {229.9f, 2}, {359.9f, 0}}) {
        EXPECT_EQ(WheelSpinLS::SectorOf(c.angle), c.girl) << "angle " << c.angle;
    }
}

TEST_F(WheelSpinLSTest, FirstEnablingTurnsTheDiscToTheCurrentGirlsRestAngle) {
    for (int girl = 0; girl < 4; ++girl) {
        Restart();
        // Set after Restart, which resets the current girl, and before the first frame, which
        // turns the disc to her.
        CharacterInit::CC = girl;
        Rig r = Build();
        Frames(1);
        EXPECT_FLOAT_EQ(r.disc->Rotation(), girl * 90 + 3.f) << "girl " << girl;
        EXPECT_EQ(r.wheel->Directions, DirectionLeft::stop);
        EXPECT_FALSE(r.nextButton->ActiveSelf()) << "nothing chosen yet";
    }
}

TEST_F(WheelSpinLSTest, ComingBackOffersTheGirlChosenBefore) {
    Rig first = Build();
    Frames(1);
    // Setting CC alone leaves the next button hidden, as the test above shows. A choice made
    // through ChangeSceneN also leaves a mark that outlives this wheel, and the second one picks
    // it up.
    first.wheel->ChangeSceneN(2);
    Frames(2);
    // The wheel of the next visit (a new scene load) finds her chosen: "Dress her!" shows and her label is lit.
    Rig again = Build();
    Frames(1);
    EXPECT_TRUE(again.nextButton->ActiveSelf());
    EXPECT_EQ(again.LabelState(2), "Active");
    EXPECT_EQ(again.LabelState(0), "DefaultWheel");
    EXPECT_FLOAT_EQ(again.disc->Rotation(), 2 * 90 + 3.f);
    EXPECT_FALSE(WheelSpinLS::spining);
}

TEST_F(WheelSpinLSTest, DirectChoiceTurnsOneWayAndStopsInsideTheWindow) {
    struct Case {
        int from;
        int to;
        float end;
    };
    // A turn ends at the first angle less than 20 degrees from the target. From 3 toward 93 the
    // disc climbs 7, 12, up to 72 and stops at 77, past 73. From 93 toward 273 it falls 89, 84,
    // down through 4 to 359, and stops at 289, below 293. Choosing girl 0 again steps from 3 to
    // 359, outside her window, so the disc goes almost all the way round to 19; girl 1 again needs
    // one step, to 89.
    for (Case c : {Case{0, 1, 77}, {1, 3, 289}, {0, 2, 199}, {3, 0, 19}, {0, 0, 19}, {1, 1, 89}}) {
        Restart();
        CharacterInit::CC = c.from;
        Rig r = Build();
        Frames(1);
        r.wheel->ChangeSceneN(c.to);
        // False means a turn is still pending; it becomes true once the disc has entered the
        // window around NormalizeAngle.
        EXPECT_FALSE(r.wheel->Normalize);
        EXPECT_FLOAT_EQ(r.wheel->NormalizeAngle, c.to * 90 + 3.f);
        FinishTurn(r);
        EXPECT_FLOAT_EQ(r.disc->Rotation(), c.end) << "girl " << c.to << " from " << c.from * 90 + 3;
        EXPECT_EQ(r.wheel->Directions, DirectionLeft::stop);
        EXPECT_EQ(CharacterInit::CC, c.to);
        Frames(3);
        EXPECT_FLOAT_EQ(r.disc->Rotation(), c.end) << "the disc must rest once the turn is over";
    }
}

TEST_F(WheelSpinLSTest, FirstStepOfATurnMovesFourDegreesThenFivePerFrame) {
    Rig r = Build();
    Frames(1);
    r.wheel->ChangeSceneN(1);
    Frames(1);
    // The rest angle 3 plus the first step of 4; the next frame adds 5 and gives 12.
    EXPECT_FLOAT_EQ(r.disc->Rotation(), 7);
    EXPECT_EQ(r.wheel->Directions, DirectionLeft::right);
    Frames(1);
    EXPECT_FLOAT_EQ(r.disc->Rotation(), 12);
}

TEST_F(WheelSpinLSTest, NewTargetDuringATurnKeepsTheDirection) {
    Rig r = Build();
    Frames(1);
    r.wheel->ChangeSceneN(2);  // from 3: the lowering way
    // Two frames take the disc from 3 to 359 and then 354. From there 93 is 99 degrees away going
    // up but 261 going down, so a direction chosen afresh would show.
    Frames(2);
    ASSERT_EQ(r.wheel->Directions, DirectionLeft::left);
    r.wheel->SetNormal(1);
    // Lowering from 354 toward 93 goes the long way and stops at 109, the first angle below 113.
    FinishTurn(r);
    EXPECT_FLOAT_EQ(r.disc->Rotation(), 109);
}

TEST_F(WheelSpinLSTest, ChoiceHighlightsItsLabelShowsContinueAndRedraws) {
    // Slot 1 holds the hair number, so the hair layer must end up with sprite 3 of girl 2.
    CharacterInit::Personaje[2]->IDP = {0, 3, 0, 0, 0, 0, 0, 0, 0, 0};
    Rig r = Build();
    Frames(1);
    r.wheel->ChangeSceneN(2);
    // No frame runs between the choice and these checks, so labels, button and sprites have to
    // change within the call itself.
    for (int j = 0; j < 4; ++j) EXPECT_EQ(r.LabelState(j), j == 2 ? "Active" : "DefaultWheel") << "label " << j;
    EXPECT_TRUE(r.nextButton->ActiveSelf());
    EXPECT_EQ(r.LayerSprite(LoadCharacterDressup::HairLayer), LoadCharacterDressup::LayerPath(2, "-coafura", 3));
}

TEST_F(WheelSpinLSTest, ChoiceOutsideTheRosterChangesNothing) {
    Rig r = Build();
    Frames(1);
    // 4 and -1 are the nearest numbers on either side of the valid range 0 to 3.
    r.wheel->ChangeSceneN(4);
    r.wheel->ChangeSceneN(-1);
    EXPECT_EQ(CharacterInit::CC, 0);
    EXPECT_TRUE(r.wheel->Normalize);
    EXPECT_FALSE(r.nextButton->ActiveSelf());
}

TEST_F(WheelSpinLSTest, ResetButtonShowsWhenAnyOfTheTenSlotsIsSet) {
    struct Case {
        std::array<int32_t, 10> record;
        bool shown;
    };
    // The cases include the first and the last slot, so a scan that stops short at either end
    // fails.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, true},  // only the wearer of a saved look
        {{0, 4, 0, 0, 0, 0, 0, 0, 0, 0}, true},
        {{0, 0, 0, 0, 0, 0, 0, 0, 3, 0}, true},
        {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        // Once when the wheel starts on that girl, once when she is chosen.
        for (bool atStart : {true, false}) {
            Restart();
            CharacterInit::Personaje[2]->IDP = c.record;
            // In the second pass the wheel starts on girl 0, whose record is blank, so a visible
            // reset button can come only from choosing girl 2.
            CharacterInit::CC = atStart ? 2 : 0;
            Rig r = Build();
            Frames(1);
            if (!atStart) r.wheel->ChangeSceneN(2);
            EXPECT_EQ(r.resetButton->ActiveSelf(), c.shown) << "slot 9 = " << c.record[9] << ", at start " << atStart;
            EXPECT_EQ(r.wheel->ShowReset, c.shown);
        }
    }
}

TEST_F(WheelSpinLSTest, ResetButtonClearsTheGirlInPlaceAndSavesTheRoster) {
    // Girl 0 keeps a value that must survive, which shows that the reset touches one girl while
    // the file receives the whole roster.
    CharacterInit::Personaje[0]->IDP = {0, 0, 0, 0, 0, 0, 2, 0, 0, 0};
    CharacterInit::Personaje[1]->IDP = {0, 3, 0, 0, 2, 0, 1, 0, 0, 1};
    // A second owner of the same record. It tells zeroing in place from putting a new record into
    // the roster.
    auto held = CharacterInit::Personaje[1];
    Rig r = Build();
    Frames(1);
    r.wheel->ChangeSceneN(1);
    ASSERT_TRUE(r.resetButton->ActiveSelf());

    r.wheel->ResetButton();

    EXPECT_EQ(held->IDP, (std::array<int32_t, 10>{})) << "the roster's own record is zeroed";
    EXPECT_EQ(CharacterInit::Personaje[1], held);
    EXPECT_FALSE(r.resetButton->ActiveSelf());
    // With the hair slot back at 0, the layer shows the girl's default hair instead of a numbered
    // one.
    EXPECT_EQ(r.LayerSprite(LoadCharacterDressup::HairLayer), LoadCharacterDressup::DefaultHair(1));
    ASSERT_TRUE(folder.FileExists(CharactersFile()));
    EXPECT_EQ(folder.ReadAllText(CharactersFile()),
              "{\"Poze\":[{\"IDP\":[0,0,0,0,0,0,2,0,0,0]},{\"IDP\":[0,0,0,0,0,0,0,0,0,0]},"
              "{\"IDP\":[0,0,0,0,0,0,0,0,0,0]},{\"IDP\":[0,0,0,0,0,0,0,0,0,0]}]}");
}

TEST_F(WheelSpinLSTest, FirstEnablingRestoresTheRosterFromTheCharactersFile) {
    // Written before the wheel's first frame. SetUp has already put blank records in the roster,
    // so the 5 found later proves that the file's values replace them.
    folder.WriteAllText(CharactersFile(),
                        "{\"Poze\":[{\"IDP\":[0,0,0,0,0,0,0,0,0,0]},{\"IDP\":[0,1,0,0,0,0,0,0,0,0]},"
                        "{\"IDP\":[0,5,0,0,0,0,0,0,0,0]},{\"IDP\":[0,0,0,0,0,0,0,0,0,0]}]}");
    CharacterInit::CC = 2;
    Rig r = Build();
    Frames(1);
    EXPECT_EQ(CharacterInit::Personaje[2]->IDP[1], 5);
    EXPECT_EQ(CharacterInit::Personaje[1]->IDP[1], 1);
    EXPECT_TRUE(r.resetButton->ActiveSelf());
    EXPECT_EQ(r.LayerSprite(LoadCharacterDressup::HairLayer), LoadCharacterDressup::LayerPath(2, "-coafura", 5));
    EXPECT_FLOAT_EQ(r.disc->Rotation(), 183);
}

TEST_F(WheelSpinLSTest, EmptyRosterWithoutAFileStartsBlank) {
    // Undoes SetUp's filling, because a missing record is a different case from a zeroed one: the
    // wheel has to create the records itself.
    for (auto& record : CharacterInit::Personaje) record.reset();
    Rig r = Build();
    Frames(1);
    for (const auto& record : CharacterInit::Personaje) {
        ASSERT_TRUE(record);
        EXPECT_EQ(record->IDP, (std::array<int32_t, 10>{}));
    }
    EXPECT_FALSE(r.resetButton->ActiveSelf());
}

TEST_F(WheelSpinLSTest, SpinSlowsToZeroInFiveSecondsAndEndsAtMinusHalf) {
    for (float speed : {3.f, 12.5f, 31.f}) {
        Restart();
        Rig r = Build(speed, speed);
        Frames(1);
        r.wheel->StartSpin();
        ASSERT_TRUE(WheelSpinLS::spining);
        EXPECT_FLOAT_EQ(WheelSpinLS::currentSpeed, speed);
        // The loss per second that brings the start speed to zero in five seconds; a start speed
        // of 12.5 loses 2.5 each second.
        EXPECT_FLOAT_EQ(WheelSpinLS::speedDecr, speed / 5);
        for (int j = 0; j < 4; ++j) EXPECT_EQ(r.LabelState(j), "DefaultWheel");

        Frames(1);
        // Spinning lowers the angle, and the first frame still moves by the full start speed: 3 -
        // 12.5 wraps to 350.5.
        EXPECT_NEAR(r.disc->Rotation(), rt::WrapDegrees(3 - speed), 1e-3) << "per-frame degrees, not scaled";
        // Together with the frame above this makes 120 frames, five seconds at 24 a second.
        Frames(24 * 5 - 1);
        // The tolerance grows with the start speed, as does the rounding error gathered over 120
        // subtractions.
        EXPECT_NEAR(WheelSpinLS::currentSpeed, 0, speed * 1e-4) << "start speed " << speed;
        // Zero speed is not the end. The speed goes on falling below zero, turning the disc
        // slightly back, until it reaches -0.5. From a start of 3 that takes about 20 more frames,
        // from 31 about 2.
        EXPECT_TRUE(WheelSpinLS::spining);
        EXPECT_TRUE(r.hint->ActiveSelf());

        float before = WheelSpinLS::currentSpeed;
        for (int k = 0; k < 200 && WheelSpinLS::spining; ++k) {
            before = WheelSpinLS::currentSpeed;
            engine->Frame();
        }
        ASSERT_FALSE(WheelSpinLS::spining);
        // The speed before the last frame and the one after it together show that the spin ended
        // on the first frame at or below -0.5.
        EXPECT_GT(before, -0.5f);
        EXPECT_LE(WheelSpinLS::currentSpeed, -0.5f);

        EXPECT_FALSE(r.hint->ActiveSelf());
        const float rest = r.disc->Rotation();
        EXPECT_EQ(CharacterInit::CC, WheelSpinLS::SectorOf(rest));
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(r.LabelState(j), j == CharacterInit::CC ? "Active" : "DefaultWheel") << "label " << j;
        EXPECT_TRUE(r.nextButton->ActiveSelf());
        EXPECT_TRUE(r.wheel->Normalize) << "a spin's result does not turn the disc";
        Frames(10);
        EXPECT_FLOAT_EQ(r.disc->Rotation(), rest);
    }
}

TEST_F(WheelSpinLSTest, StartSpeedIsDrawnBetweenTheTwoSceneValues) {
    Rig r = Build(4, 9);
    Frames(1);
    // Both start outside the range 4 to 9, so the first draw replaces them.
    float lowest = 100, highest = 0;
    for (int k = 0; k < 30; ++k) {
        // Cleared by hand because StartSpin does nothing while a spin is running; no frames are
        // needed between draws.
        WheelSpinLS::spining = false;
        r.wheel->StartSpin();
        EXPECT_GE(WheelSpinLS::currentSpeed, 4);
        EXPECT_LE(WheelSpinLS::currentSpeed, 9);
        EXPECT_FLOAT_EQ(WheelSpinLS::speedDecr, WheelSpinLS::currentSpeed / 5);
        lowest = std::min(lowest, WheelSpinLS::currentSpeed);
        highest = std::max(highest, WheelSpinLS::currentSpeed);
    }
    EXPECT_LT(lowest, highest) << "the speed is drawn afresh for each spin";
}

TEST_F(WheelSpinLSTest, SecondStartSpinDuringASpinIsIgnored) {
    // With a wide speed range, a second draw would almost certainly change the speed compared
    // below.
    Rig r = Build(5, 25);
    Frames(1);
    r.wheel->StartSpin();
    Frames(3);
    const float speed = WheelSpinLS::currentSpeed, decr = WheelSpinLS::speedDecr;
    const float angle = r.disc->Rotation();
    r.labels[1]->GetComponent<rt::AnimationPlayer>()->Play("Active");  // a fresh spin would set them all back
    r.wheel->StartSpin();
    EXPECT_EQ(WheelSpinLS::currentSpeed, speed);
    EXPECT_EQ(WheelSpinLS::speedDecr, decr);
    EXPECT_EQ(r.disc->Rotation(), angle);
    EXPECT_EQ(r.LabelState(1), "Active");
}

// Frames of the 24 a second deterministic runs step at.
int FramesFor(float seconds) { return static_cast<int>(std::lround(seconds * 24)); }

TEST_F(WheelSpinLSTest, ANameTappedDuringASpinIsIgnoredAndDressHerWaitsForRest) {
    Rig r = Build();
    // Build makes the next button without a Button component, so it is added here, before the
    // first frame.
    auto* next = r.nextButton->AddComponent<rt::Button>();
    r.nextButton->SetActive(true);
    Frames(1);
    EXPECT_TRUE(next->Interactable()) << "at rest";
    r.wheel->StartSpin();
    Frames(2);
    EXPECT_FALSE(next->Interactable()) << "during the spin";
    const int before = CharacterInit::CC;
    // Picks a girl other than the current one; otherwise an accepted tap would look the same as an
    // ignored one.
    r.wheel->ChangeSceneN(before == 1 ? 2 : 1);
    EXPECT_EQ(CharacterInit::CC, before) << "the tap during the spin chose nobody";
    // From a speed of 10 the spin needs five seconds to reach zero and a quarter of a second more
    // to reach -0.5, so six seconds are enough.
    Frames(FramesFor(6));
    ASSERT_FALSE(WheelSpinLS::spining);
    EXPECT_EQ(CharacterInit::CC, WheelSpinLS::SectorOf(r.disc->Rotation())) << "the girl under the pointer";
    EXPECT_TRUE(next->Interactable()) << "at rest again";
    // A name tapped at rest turns the wheel to her; "Dress her!" waits for the turn to end.
    r.wheel->ChangeSceneN(CharacterInit::CC == 1 ? 3 : 1);
    Frames(1);
    EXPECT_FALSE(next->Interactable()) << "during the turn";
    // 72 frames at five degrees make a full circle, enough for a turn to any girl.
    Frames(FramesFor(3));
    EXPECT_TRUE(r.wheel->Normalize);
    EXPECT_TRUE(next->Interactable());
}

TEST_F(WheelSpinLSTest, TheHintComesBackAfterAWhileWithoutASpin) {
    Rig r = Build();
    r.hint->SetActive(true);
    Frames(1);
    r.wheel->StartSpin();
    // Stops on the very frame that ends the spin, so the waiting time below is counted from there.
    for (int k = 0; k < FramesFor(6) && WheelSpinLS::spining; ++k) Frames(1);
    ASSERT_FALSE(WheelSpinLS::spining);
    EXPECT_FALSE(r.hint->ActiveSelf()) << "a spin hides the hint";
    // Checks two frames before the hint is due and, after four more, two frames past it, which
    // leaves a little room for rounding.
    Frames(FramesFor(WheelMotion::HintBackSeconds) - 2);
    EXPECT_FALSE(r.hint->ActiveSelf()) << "not yet";
    Frames(4);
    EXPECT_TRUE(r.hint->ActiveSelf()) << "back after a while at rest";
    // Hidden by hand, so another full wait would reveal a timer that starts over without a new
    // spin.
    r.hint->SetActive(false);
    Frames(FramesFor(WheelMotion::HintBackSeconds) + 2);
    EXPECT_FALSE(r.hint->ActiveSelf()) << "it comes back once per spin, not again and again";
}

TEST_F(WheelSpinLSTest, CreatingAWheelResetsTheSharedSpinState) {
    // The statics are dirtied after SetUp's reset and no frame is run, so creating the component
    // must be what clears them.
    WheelSpinLS::spining = true;
    WheelSpinLS::currentSpeed = 7;
    WheelSpinLS::speedDecr = 1.4f;
    Build();
    EXPECT_FALSE(WheelSpinLS::spining);
    EXPECT_EQ(WheelSpinLS::currentSpeed, 0);
    EXPECT_EQ(WheelSpinLS::speedDecr, 0);
}

}  // namespace
