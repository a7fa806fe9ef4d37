/*
 * Checks three timed or state-driven displays of the dress-up screen: the cloud with its reset
 * button and portrait, the speech bubble, and a chain of three texts. The cloud tests change the
 * shared CharacterInit statics and look at what is shown after a call or a frame. The bubble and
 * text tests count frames instead, because their end is set by clip length and waits.
 */
#include <string>
#include <vector>

#include "DressupRig.h"
#include "dressup/Message.h"
#include "dressup/TextBoxes.h"

namespace {

class MessageTest : public DressupTest {
protected:
    struct Cloud {
        Message* message = nullptr;
        rt::GameObject* reset = nullptr;
        rt::Image* image = nullptr;
        rt::AnimationPlayer* player = nullptr;
    };
    // The animation state and the reset button are set before the first frame, so the component
    // has both when it starts.
    Cloud Build() {
        Cloud c;
        rt::GameObject* o = engine->CreateObject("Cloud");
        c.image = o->AddComponent<rt::Image>();
        c.player = o->AddComponent<rt::AnimationPlayer>();
        c.player->SetState("Text", "dressup-cloud-text");
        c.reset = engine->CreateObject("Reset");
        c.message = o->AddComponent<Message>();
        c.message->buttonReset = c.reset;
        Frames(1);
        return c;
    }
};

TEST_F(MessageTest, ResetButtonShowsOnlyWhileTheGirlWearsSomething) {
    struct Case {
        const char* what;
        int cc;
        int slot;  // -1: none set
        bool shown;
    };
    // One non-zero slot is enough to show the button, and slot 0 counts like the others. The fifth
    // girl has no outfit to look at, so the button stays hidden for her.
    const std::vector<Case> cases = {{"blank", 0, -1, false}, {"necklace", 1, 8, true}, {"saved look's slot 9", 2, 9, true},
                                     {"slot 0", 3, 0, true},  {"fifth girl", 4, -1, false}};
    for (const auto& c : cases) {
        Restart();
        CharacterInit::CC = c.cc;
        if (c.slot >= 0) CharacterInit::Personaje[c.cc]->IDP[c.slot] = 2;
        Cloud cloud = Build();
        EXPECT_EQ(cloud.reset->ActiveSelf(), c.shown) << c.what;
        // Puts the button in the wrong state first, so CheckReset has to set it and cannot pass by
        // leaving it alone.
        cloud.reset->SetActive(!c.shown);
        cloud.message->CheckReset();
        EXPECT_EQ(cloud.reset->ActiveSelf(), c.shown) << c.what;
    }
}

TEST_F(MessageTest, CloudShowsTheCurrentGirlsPicture) {
    const std::vector<std::string> names = {"Amelia", "Elle", "Lydia", "Mia", "Violet"};
    Cloud cloud = Build();
    EXPECT_EQ(cloud.player->CurrentState(), "Text");
    for (int cc = 0; cc < 5; ++cc) {
        CharacterInit::CC = cc;
        cloud.message->ShowMessage();
        EXPECT_EQ(cloud.image->GetSprite().Path(), "Sprites/butoane&co/norisor" + names[cc]);
    }
    // An index past the five names falls back to the last picture, Violet's.
    CharacterInit::CC = 7;
    cloud.message->ShowMessage();
    EXPECT_EQ(cloud.image->GetSprite().Path(), "Sprites/butoane&co/norisorViolet");
}

TEST_F(MessageTest, PortraitFollowsTheHairTheGirlWears) {
    Cloud cloud = Build();
    // The portrait is added after Build has run its frame, so the cloud has to pick up a child
    // that was not there when it started.
    rt::GameObject* portrait = engine->CreateObject("Portrait", &cloud.message->Object());
    auto* image = portrait->AddComponent<rt::Image>();
    struct Case {
        int cc;
        int hair;
        const char* sprite;  // "" : the cloud's own portrait shows, the overlay is hidden
    };
    // Hair 0 to 12 selects the picture of that number; 13 is past the range and falls back to
    // picture 0. Index 4 is no character, so the overlay is hidden.
    const std::vector<Case> cases = {{0, 0, "Sprites/butoane&co/portretAmelia0"}, {0, 3, "Sprites/butoane&co/portretAmelia3"},
                                     {2, 12, "Sprites/butoane&co/portretLydia12"}, {3, 0, "Sprites/butoane&co/portretMia0"},
                                     {1, 13, "Sprites/butoane&co/portretElle0"},   {4, 0, ""}};
    for (const auto& c : cases) {
        CharacterInit::CC = c.cc;
        // The guard keeps an index without a character from being used on Personaje.
        if (CharacterInit::IsCharacter(c.cc)) CharacterInit::Personaje[c.cc]->IDP[1] = c.hair;
        // No method is called here: a frame alone has to bring the portrait in line with the new
        // girl and hair.
        Frames(1);
        EXPECT_EQ(portrait->ActiveSelf(), *c.sprite != 0) << c.cc << " " << c.hair;
        if (*c.sprite) {
            EXPECT_EQ(image->GetSprite().Path(), c.sprite) << c.cc << " " << c.hair;
        }
    }
}

class MessegeTest : public DressupTest {};

// The first call moves on from text 1, so AnimText2 plays. Two seconds at 24 fps are 48 frames:
// the bubble is still up after 47 and gone after 48, and the player and the lips stop with it.
TEST_F(MessegeTest, ShowMessegeAdvancesAndPlaysForTwoSecondsPerClip) {
    Doll d = BuildDoll();
    d.bubble->SetActive(true);
    d.messege->ShowMessege();
    auto* player = d.bubble->GetComponent<rt::AnimationPlayer>();
    EXPECT_EQ(player->CurrentState(), "AnimText2");
    EXPECT_TRUE(player->Enabled());
    EXPECT_TRUE(d.lips->Enabled());
    Frames(FramesFor(2.0) - 1);
    EXPECT_TRUE(d.bubble->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(d.bubble->ActiveSelf());
    EXPECT_FALSE(player->Enabled());
    EXPECT_FALSE(d.lips->Enabled());
}

TEST_F(MessegeTest, WithoutAClipTheBubbleClosesOnTheNextFrame) {
    Doll d = BuildDoll();
    // Points the state at a clip that does not exist. The run then has no length to wait for, yet
    // the bubble still stays up until the next frame.
    d.bubble->GetComponent<rt::AnimationPlayer>()->SetState("AnimText2", "no-such-clip");
    d.bubble->SetActive(true);
    d.messege->ShowMessege();
    EXPECT_TRUE(d.bubble->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(d.bubble->ActiveSelf());
}

// The first run starts at 0 s and ends at 2 s; the second starts at 1 s and would end at 3 s. The
// first one's end hides the object at 2 s, which also stops the second run.
TEST_F(MessegeTest, TheFirstBubblesEndHidesASecondOne) {
    Doll d = BuildDoll();
    SelectMenuScript::CurrentMenu = 1;
    d.dressup->LoadCloths(1);  // first item: bubble 2
    Frames(FramesFor(1.0));
    // Sets the click counter so that the next item brings up a bubble again.
    d.dressup->numberclicks = 3;
    d.dressup->LoadCloths(2);  // a second bubble while the first shows
    EXPECT_EQ(d.messege->Current(), 3);
    Frames(FramesFor(1.0));
    EXPECT_FALSE(d.bubble->ActiveSelf()) << "the first bubble's end closes the object";
    d.bubble->SetActive(true);
    // This wait goes on to 3.5 s, past the 3 s at which the second run would have hidden the
    // bubble had it survived.
    Frames(FramesFor(1.5));
    EXPECT_TRUE(d.bubble->ActiveSelf()) << "the second run ended with the deactivation";
}

class TextBoxesTest : public DressupTest {};

TEST_F(TextBoxesTest, TextsFollowAtTheirTimes) {
    // At 24 fps a wait ends on the first frame by which its time has passed: 3 s = 72 frames,
    // 0.8 s = 20 frames (19.2 rounded up), so Text2 comes at frame 92 (3.83 s), Text3 at 184
    // (7.67 s) and the routine ends at 256 (10.67 s).
    rt::GameObject* t[3];
    for (int k = 0; k < 3; ++k) {
        t[k] = engine->CreateObject("Text" + std::to_string(k + 1));
        t[k]->AddComponent<rt::AnimationPlayer>()->SetState("TextClose", "dressup-textclose");
        t[k]->SetActive(k == 0);
    }
    auto* boxes = engine->CreateObject("Boxes")->AddComponent<TextBoxes>();
    boxes->Text1 = t[0];
    boxes->Text2 = t[1];
    boxes->Text3 = t[2];
    const int close = FramesFor(3.0), fade = FramesFor(0.8);
    ASSERT_EQ(close, 72);
    ASSERT_EQ(fade, 20);

    std::vector<std::string> shown;
    std::vector<int> changes;
    // Only Text1 is active at the start, so the first change recorded is the one to Text2.
    std::string last = "1";
    // 400 frames go well past the end at 256, so a late or extra change would be recorded too.
    for (int f = 1; f <= 400; ++f) {
        engine->Frame();
        std::string now;
        for (int k = 0; k < 3; ++k)
            if (t[k]->ActiveSelf()) now += std::to_string(k + 1);
        // The routine starts in frame 1, so its 72-frame wait ends in frame 73. Text1 must then be
        // playing its closing clip while it is still active.
        if (f == 1 + close) {
            EXPECT_EQ(t[0]->GetComponent<rt::AnimationPlayer>()->CurrentState(), "TextClose");
        }
        if (now != last) {
            shown.push_back(now);
            changes.push_back(f - 1);  // frames after the one the routine started in
            last = now;
        }
    }
    // No empty entry follows "3": the third text stays active after the routine has ended.
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "3"}));
    // The expected frames are 72 + 20 = 92 and twice that, 184.
    EXPECT_EQ(changes, (std::vector<int>{close + fade, 2 * (close + fade)}));
    EXPECT_EQ(t[1]->GetComponent<rt::AnimationPlayer>()->CurrentState(), "TextClose");
    EXPECT_EQ(engine->RoutineCount(), 0u) << "nothing is left running after 10.6 s";
}

}  // namespace
