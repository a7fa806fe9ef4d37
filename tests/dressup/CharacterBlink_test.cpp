/*
 * Runs the blinking components frame by frame on the rig's engine at 24 frames a second and
 * compares what they show with a schedule worked out in the test. Build makes a face with an eye
 * image that starts switched off, and Watch turns the image's changes into a list of blinks and
 * winks. The random schedule can be predicted because a second generator with the engine's seed
 * repeats the component's draws, so a change in the number or order of draws breaks the first
 * test.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DressupRig.h"
#include "dressup/AnimationBlink.h"
#include "dressup/CharacterBlink.h"
#include "dressup/CharacterBlink2.h"
#include "platform/core/Random.h"

namespace {

constexpr std::uint64_t Seed = 20240517u;  // the rig's engine seed

class CharacterBlinkTest : public DressupTest {
protected:
    struct Eyes {
        CharacterBlink* blink = nullptr;
        rt::Image* image = nullptr;
    };
    Eyes Build(float durataWink = 3, bool stopWink = false) {
        Eyes e;
        rt::GameObject* face = engine->CreateObject("Face");
        e.image = engine->CreateObject("Eyes", face)->AddComponent<rt::Image>();
        e.image->SetEnabled(false);
        e.blink = face->AddComponent<CharacterBlink>();
        auto& res = engine->GetResources();
        e.blink->BlinkSprites = {res.LoadSprite("Sprites/DRESSUP/eyes-half"), res.LoadSprite("Sprites/DRESSUP/eyes-closed")};
        e.blink->WinkSprite = res.LoadSprite("Sprites/DRESSUP/eyes-wink");
        e.blink->durataWink = durataWink;
        e.blink->StopWink = stopWink;
        return e;
    }
    // Frame numbers at which the eye image turns on, with "b" for a blink and "w" for a wink.
    struct Event {
        int frame;
        char kind;
    };
    std::vector<Event> Watch(const Eyes& e, int frames) {
        std::vector<Event> out;
        // Starts from the image's present state, so a wink already showing is not listed. Only the
        // change from off to on counts, so a blink of three sprites gives one event.
        bool wasOn = e.image->Enabled();
        for (int f = 1; f <= frames; ++f) {
            engine->Frame();
            const bool on = e.image->Enabled();
            if (on && !wasOn)
                out.push_back({f, e.image->GetSprite().Path() == "Sprites/DRESSUP/eyes-wink" ? 'w' : 'b'});
            wasOn = on;
        }
        return out;
    }
};

TEST_F(CharacterBlinkTest, BlinksWinkIntervalPlusOneTimesThenWinks) {
    Eyes e = Build(1);
    const auto events = Watch(e, 24 * 60);

    // The same draws as the component makes, from a generator with the engine's seed: the kind of
    // each due event and the seconds to the next one.
    rt::Random twin(Seed);
    // The twin has to draw in the component's order: first the wink count, then for each event the
    // time to the next one.
    int wink = twin.RangeInt(2, 4);
    std::vector<std::pair<char, double>> expected;
    double at = 5.0;
    while (at < 50.0) {
        // Drawn for a wink as well, where the value is not used, because leaving it out would
        // shift the later draws.
        const double next = twin.Range(5.f, 8.f);
        // The count must fall below zero before a wink: starting at 2, blinks take it to 1, 0 and
        // -1, so three blinks come first. The new count is drawn before the pause after the wink.
        if (wink < 0) {
            wink = twin.RangeInt(2, 4);
            expected.push_back({'w', static_cast<double>(twin.RangeInt(3, 7))});  // longer than the 1 s wink
        } else {
            wink -= 1;
            expected.push_back({'b', next});
        }
        at += expected.back().second;
    }
    // Expected events start before second 50 and the watch lasts 60 seconds, so a small drift in
    // frames cannot leave the list short.
    ASSERT_GE(events.size(), expected.size());
    EXPECT_NEAR(events[0].frame, 5 * 24, 1);
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(events[k].kind, expected[k].first) << "event " << k;
        // The last expected event has no gap to check, as the event after it may not have been
        // seen.
        if (k + 1 < expected.size()) {
            EXPECT_NEAR(events[k + 1].frame - events[k].frame, expected[k].second * 24, 1) << "gap after event " << k;
        }
    }
    // Makes sure the schedule held a wink at all; otherwise the order of blinks and winks would go
    // untested.
    const auto winks = std::count_if(expected.begin(), expected.end(), [](const auto& x) { return x.first == 'w'; });
    EXPECT_GE(winks, 1);
}

TEST_F(CharacterBlinkTest, BlinkShowsHalfClosedHalfForAboutATenthEach) {
    Eyes e = Build();
    // The tiny interval makes the blink start on the first frame watched.
    e.blink->blinkInterval = 0.01f;
    std::vector<std::string> frames;
    for (int f = 0; f < 12; ++f) {
        engine->Frame();
        // Cuts off "Sprites/DRESSUP/", which is 16 characters long.
        frames.push_back(e.image->Enabled() ? e.image->GetSprite().Path().substr(16) : "off");
    }
    // A tenth of a second is 2.4 frames, rounded up to 3, so three steps fill 9 of the 12 frames
    // and the last 3 are off.
    const int each = FramesFor(0.1);  // 3 frames at 24 fps
    std::vector<std::string> expected;
    for (const char* s : {"eyes-half", "eyes-closed", "eyes-half"})
        for (int k = 0; k < each; ++k) expected.push_back(s);
    while (expected.size() < frames.size()) expected.push_back("off");
    EXPECT_EQ(frames, expected);
}

TEST_F(CharacterBlinkTest, StopWinkTurnsTheDueWinkIntoABlink) {
    Eyes e = Build(3, true);
    const auto events = Watch(e, 24 * 40);
    for (const auto& ev : events) EXPECT_EQ(ev.kind, 'b') << "frame " << ev.frame;
    EXPECT_FALSE(e.blink->Winking());
    // With a first blink at 5 s and gaps of at most 8 s, blinks fall at 5, 13, 21, 29 and 37 s at
    // the latest, which makes five within 40 s.
    EXPECT_GE(events.size(), 5u);
}

TEST_F(CharacterBlinkTest, ABlinkDueDuringAWinkComesRightAfterIt) {
    Eyes e = Build(9);  // longer than any blink interval after a wink (3 to 7 s)
    Frames(1);
    e.blink->blinkInterval = 100;
    e.blink->StartWink();
    EXPECT_TRUE(e.blink->Winking());
    // Set after StartWink, the half second runs out well inside the 9 s wink, so the blink has to
    // wait for the wink to end.
    e.blink->blinkInterval = 0.5f;
    const auto events = Watch(e, 24 * 11);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].kind, 'b');
    // 9 s are 216 frames, so the blink shows on frame 217.
    EXPECT_EQ(events[0].frame, FramesFor(9.0) + 1) << "the first frame after the wink ends";
}

TEST_F(CharacterBlinkTest, CharacterBlink2KeepsTimersAndShowsNothing) {
    auto* b = engine->CreateObject("Quiet")->AddComponent<CharacterBlink2>();
    Frames(FramesFor(5.0) + 1);
    EXPECT_EQ(b->WinkInterval(), -1);
    // A little below 5, the least interval drawn, to leave room for a frame of countdown.
    EXPECT_GE(b->blinkInterval, 4.9f);
    EXPECT_LE(b->blinkInterval, 8.f);
}

TEST_F(CharacterBlinkTest, AnimationBlinkPulsesAlphaOnly) {
    rt::GameObject* o = engine->CreateObject("Glow");
    auto* image = o->AddComponent<rt::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    auto* pulse = o->AddComponent<AnimationBlink>();
    for (int f = 1; f <= 3601; ++f) {
        // The expected phase is worked out from the component's own last value, so rounding over
        // thousands of steps of 0.1 does not build up between the two.
        const float before = pulse->Phase();
        engine->Frame();
        const float expectedPhase = before < 360.f ? before + 0.1f : 0.f;
        ASSERT_FLOAT_EQ(pulse->Phase(), expectedPhase) << "frame " << f;
        // Maps the sine from -1..1 to an alpha of 0..1, so phase 0 gives 0.5.
        ASSERT_FLOAT_EQ(image->GetColor().a, (std::sin(expectedPhase) + 1) * 0.5f);
    }
    EXPECT_EQ(pulse->Phase(), 0.f) << "the phase jumps back on frame 3601";
    EXPECT_EQ(image->GetColor().r, 0.2f);
    EXPECT_EQ(image->GetColor().g, 0.4f);
    EXPECT_EQ(image->GetColor().b, 0.6f);
}

}  // namespace
