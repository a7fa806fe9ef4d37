/*
 * Checks how a ten-slot record becomes sprites on the doll's layers, and how choosing an item
 * rewrites that record. The usual path is to build the doll, set the current girl and her record,
 * call a draw or choose method, then compare layer texts, bursts or the record. The current girl,
 * the records, the menu category and KeepNumber are class-wide, so tests that build a doll per
 * table case call Restart first. LoadCloths takes its category from SelectMenuScript::CurrentMenu,
 * which therefore has to be set before the call.
 */
#include <map>
#include <string>
#include <vector>

#include "DressupRig.h"

namespace {

using Slots = std::array<int32_t, 10>;
// The children compared here: 2 shows shoes, 3 the dress, skirt or trousers, 4 the top, 5 the
// necklace, 6 the hair and 9 the bag. A change to another child would go unnoticed by Layers.
constexpr std::array<int, 6> LayerChildren = {2, 3, 4, 5, 6, 9};

class LoadCharacterDressupTest : public DressupTest {
protected:
    std::map<int, std::string> Layers(const Doll& d) {
        std::map<int, std::string> out;
        for (int c : LayerChildren) out[c] = d.LayerText(c);
        return out;
    }
};

// The record's indexes 1 to 8 are hair, dress, top, skirt, trousers, shoes, bag and necklace; a
// zero means nothing is worn there. The cc value picks both the record and the sprite folder.
struct DrawCase {
    const char* what;
    int cc;
    Slots record;
    std::map<int, std::string> layers;
};

TEST_F(LoadCharacterDressupTest, LoadAllDrawsEveryLayerFromTheCurrentRecord) {
    // In the last case cc 3 selects L4-retro, so hair 12 in slot 1 becomes E-L4-coafura12 on layer
    // 6. Empty slots differ: hair falls back to the girl's own coafura0, shoes to E-L1-pantofi0
    // for every girl in the table, and the other layers are switched off. Where a dress and a
    // skirt are both recorded, as in the second case, layer 3 shows the dress.
    const std::vector<DrawCase> cases = {
        {"blank record", 0, {}, {{2, "E-L1-pantofi0"}, {3, "- off"}, {4, "- off"}, {5, "- off"}, {6, "L1-school/coafura0"}, {9, "- off"}}},
        {"dress wins over a skirt from a file", 1, {0, 0, 4, 0, 2, 0, 0, 0, 0, 0},
         {{2, "E-L1-pantofi0"}, {3, "L2-classy/E-L2-rochie4"}, {4, "- off"}, {5, "- off"}, {6, "L2-classy/coafura0"}, {9, "- off"}}},
        {"rock trousers", 2, {0, 0, 0, 0, 0, 7, 0, 0, 0, 0},
         {{2, "E-L1-pantofi0"}, {3, "L3-rock/E-L3-pantaloni7"}, {4, "- off"}, {5, "- off"}, {6, "L3-rock/coafura0"}, {9, "- off"}}},
        {"everything", 3, {0, 12, 0, 3, 5, 0, 1, 2, 9, 0},
         {{2, "L4-retro/E-L4-pantofi1"}, {3, "L4-retro/E-L4-fusta5"}, {4, "L4-retro/E-L4-bluza3"},
          {5, "L4-retro/E-L4-colier9"}, {6, "L4-retro/E-L4-coafura12"}, {9, "L4-retro/E-L4-poseta2"}}},
    };
    for (const auto& c : cases) {
        Restart();
        Doll d = BuildDoll();
        CharacterInit::CC = c.cc;
        CharacterInit::Personaje[c.cc]->IDP = c.record;
        d.dressup->LoadAll();
        EXPECT_EQ(Layers(d), c.layers) << c.what;
        // LoadAll also notes which girl it drew.
        EXPECT_EQ(d.dressup->CharCC, c.cc) << c.what;
    }
}

TEST_F(LoadCharacterDressupTest, LoadSpecificUsesTheStyleOfSlotNineAndChangesNothingElse) {
    Doll d = BuildDoll();
    // Girl 3 is drawn first, so a hair path from another folder below can only come from the
    // look's slot 9.
    CharacterInit::CC = 3;
    d.dressup->LoadAll();
    TCharacter look;
    look.IDP = {0, 2, 0, 0, 0, 0, 0, 0, 0, 1};
    d.dressup->LoadSpecific(look);
    EXPECT_EQ(d.LayerText(6), "L2-classy/E-L2-coafura2");
    // Drawing a stored look leaves both the drawn girl's number and her record alone, so a look
    // can be shown without being put on.
    EXPECT_EQ(d.dressup->CharCC, 3);
    EXPECT_EQ(CharacterInit::Personaje[3]->IDP, Slots{});
    // A stored look without hair shows the hair of the girl who wore it, not of the one on screen.
    look.IDP = {0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    d.dressup->LoadSpecific(look);
    EXPECT_EQ(d.LayerText(6), "L3-rock/coafura0");
}

TEST_F(LoadCharacterDressupTest, EachGirlHasHerOwnHairWhenNoneIsChosen) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "Sprites/DRESSUP/L1-school/coafura0"}, {1, "Sprites/DRESSUP/L2-classy/coafura0"},
        {2, "Sprites/DRESSUP/L3-rock/coafura0"},   {3, "Sprites/DRESSUP/L4-retro/coafura0"},
        {-1, LoadCharacterDressup::HairDefault},    {4, LoadCharacterDressup::HairDefault}};
    // Styles 0 to 3 have a folder each; -1 and 4 lie just outside that range and get the shared
    // default instead.
    for (const auto& [style, path] : cases) EXPECT_EQ(LoadCharacterDressup::DefaultHair(style), path) << style;
}

TEST_F(LoadCharacterDressupTest, FirstEnablingDrawsTheCurrentGirlOnlyWhenItsFlagIsSet) {
    // Girl and record are set before the doll is built, because the drawing under test happens
    // during BuildDoll's own frame.
    CharacterInit::CC = 2;
    CharacterInit::Personaje[2]->IDP[1] = 4;
    Doll on = BuildDoll(true);
    EXPECT_EQ(on.LayerText(6), "L3-rock/E-L3-coafura4");
    EXPECT_EQ(on.dressup->CharCC, 2);
    Restart();
    CharacterInit::CC = 2;
    CharacterInit::Personaje[2]->IDP[1] = 4;
    Doll off = BuildDoll(false);
    // A dash without " off" means the hair image is still enabled but was given no sprite, so
    // nothing was drawn.
    EXPECT_EQ(off.LayerText(6), "-");
}

TEST_F(LoadCharacterDressupTest, WornShoesGoToTheDebugLog) {
    Doll d = BuildDoll();
    CharacterInit::Personaje[0]->IDP[6] = 8;
    rt::Log::StartCapture();
    d.dressup->LoadAll();
    const auto lines = rt::Log::StopCapture();
    bool found = false;
    // The whole path has to match, not just the file name; other log lines may surround it.
    for (const auto& l : lines) found = found || l.line == "Sprites/DRESSUP/L1-school/E-L1-pantofi8";
    EXPECT_TRUE(found);
}

TEST_F(LoadCharacterDressupTest, RedrawingTheSameShoesAddsNoLogLine) {
    Doll d = BuildDoll();
    // Keeps the lines that mention shoes and cuts them to the text after the last slash. A line
    // without a slash stays whole, since npos plus one wraps to 0.
    auto shoeLines = [](const std::vector<rt::Log::Entry>& lines) {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.line.find("pantofi") != std::string::npos) out.push_back(l.line.substr(l.line.rfind('/') + 1));
        return out;
    };
    CharacterInit::Personaje[0]->IDP[6] = 8;
    CharacterInit::Personaje[1]->IDP[6] = 8;
    rt::Log::StartCapture();
    for (int k = 0; k < 10; ++k) d.dressup->LoadAll();  // ten redraws, one pair of shoes
    CharacterInit::CC = 1;
    d.dressup->LoadAll();  // another girl's shoes
    d.dressup->LoadAll();
    CharacterInit::CC = 0;
    CharacterInit::Personaje[0]->IDP[6] = 0;
    d.dressup->LoadAll();  // shoes off
    CharacterInit::Personaje[0]->IDP[6] = 8;
    d.dressup->LoadAll();  // and on again: a new event
    // Thirteen redraws with shoes 8 or none leave three lines: one for the first ten, one for girl
    // 1 across her two redraws, and one when shoes 8 return after being taken off. The same number
    // on another girl is another sprite, so it counts as new.
    EXPECT_EQ(shoeLines(rt::Log::StopCapture()),
              (std::vector<std::string>{"E-L1-pantofi8", "E-L2-pantofi8", "E-L1-pantofi8"}));
}

// One choice, given as the record before and after it. The bursts field holds the entries expected
// to play, and counted tells whether numberclicks goes up.
struct ChoiceCase {
    const char* what;
    int cc;
    Slots before;
    int category;
    int id;
    bool keep;
    Slots after;
    std::map<int, std::string> changed;  // layers that differ from the drawing of `before`
    std::string bursts;
    bool counted;
};

TEST_F(LoadCharacterDressupTest, LoadClothsAppliesTheWearingRules) {
    // Choosing the worn id again takes the item off, unless KeepNumber is set. Hair and shoes then
    // return to their default sprite, while other layers keep the old sprite and are disabled,
    // hence "fusta3 off". A dress excludes top, skirt and trousers; skirt and trousers exclude
    // each other, but a top goes with either. The burst depends on the category and, for a bag, on
    // the girl: entry 5 for cc 0 and 6 for cc 2.
    const std::vector<ChoiceCase> cases = {
        {"hair on", 0, {}, 1, 5, false, {0, 5}, {{6, "L1-school/E-L1-coafura5"}}, "0", true},
        {"worn hair comes off", 0, {0, 5}, 1, 5, false, {}, {{6, "L1-school/coafura0"}}, "", false},
        {"dress clears top, skirt and trousers", 1, {0, 0, 0, 2, 3}, 2, 4, false, {0, 0, 4},
         {{3, "L2-classy/E-L2-rochie4"}, {4, "L2-classy/E-L2-bluza2 off"}}, "2", true},
        {"worn dress comes off", 1, {0, 0, 4}, 2, 4, false, {}, {{3, "L2-classy/E-L2-rochie4 off"}}, "", false},
        {"top takes the dress off", 2, {0, 0, 6}, 3, 2, false, {0, 0, 0, 2},
         {{3, "L3-rock/E-L3-rochie6 off"}, {4, "L3-rock/E-L3-bluza2"}}, "7", true},
        {"top keeps the skirt", 0, {0, 0, 0, 0, 3}, 3, 1, false, {0, 0, 0, 1, 3}, {{4, "L1-school/E-L1-bluza1"}}, "7",
         true},
        {"skirt replaces trousers", 3, {0, 0, 0, 0, 0, 2}, 4, 7, false, {0, 0, 0, 0, 7},
         {{3, "L4-retro/E-L4-fusta7"}}, "3", true},
        {"trousers replace a skirt", 2, {0, 0, 0, 0, 1}, 5, 7, false, {0, 0, 0, 0, 0, 7},
         {{3, "L3-rock/E-L3-pantaloni7"}}, "3", true},
        {"worn skirt comes off", 0, {0, 0, 0, 0, 3}, 4, 3, false, {}, {{3, "L1-school/E-L1-fusta3 off"}}, "", false},
        {"shoes on", 0, {}, 6, 9, false, {0, 0, 0, 0, 0, 0, 9}, {{2, "L1-school/E-L1-pantofi9"}}, "4", true},
        {"worn shoes come off, layer stays on", 1, {0, 0, 0, 0, 0, 0, 9}, 6, 9, false, {}, {{2, "E-L1-pantofi0"}}, "",
         false},
        {"bag for Amelia", 0, {}, 7, 3, false, {0, 0, 0, 0, 0, 0, 0, 3}, {{9, "L1-school/E-L1-poseta3"}}, "5", true},
        {"bag for Lydia", 2, {}, 7, 3, false, {0, 0, 0, 0, 0, 0, 0, 3}, {{9, "L3-rock/E-L3-poseta3"}}, "6", true},
        {"necklace on", 3, {}, 8, 12, false, {0, 0, 0, 0, 0, 0, 0, 0, 12}, {{5, "L4-retro/E-L4-colier12"}}, "1", true},
        {"worn necklace comes off", 3, {0, 0, 0, 0, 0, 0, 0, 0, 12}, 8, 12, false, {},
         {{5, "L4-retro/E-L4-colier12 off"}}, "", false},
        {"KeepNumber keeps the worn dress", 0, {0, 0, 3}, 2, 3, true, {0, 0, 3}, {}, "2", true},
        {"category 0 changes nothing", 0, {0, 5}, 0, 2, false, {0, 5}, {}, "", false},
        {"category 9 changes nothing", 0, {0, 5}, 9, 2, false, {0, 5}, {}, "", false},
    };
    for (const auto& c : cases) {
        Restart();
        Doll d = BuildDoll();
        CharacterInit::CC = c.cc;
        CharacterInit::Personaje[c.cc]->IDP = c.before;
        d.dressup->LoadAll();
        // The expected drawing starts from the one before the choice and replaces just the listed
        // layers, so an unlisted layer that changes fails the case too.
        auto expected = Layers(d);
        for (const auto& [child, text] : c.changed) expected[child] = text;
        // Bursts and counter are cleared after the first drawing, so what is read below comes from
        // the one choice.
        d.ClearBursts();
        d.dressup->numberclicks = 0;
        SelectMenuScript::CurrentMenu = c.category;
        LoadCharacterDressup::KeepNumber = c.keep;

        d.dressup->LoadCloths(c.id);

        EXPECT_EQ(CharacterInit::Personaje[c.cc]->IDP, c.after) << c.what;
        EXPECT_EQ(Layers(d), expected) << c.what;
        EXPECT_EQ(d.Bursts(), c.bursts) << c.what;
        EXPECT_EQ(d.dressup->numberclicks, c.counted ? 1 : 0) << c.what;
    }
}

TEST_F(LoadCharacterDressupTest, ChoosingTheSameDressTwicePutsItOnThenTakesItOff) {
    Doll d = BuildDoll();
    // Top, skirt and trousers together break the wearing rules on purpose: a single dress has to
    // clear all three at once.
    CharacterInit::Personaje[0]->IDP = {0, 0, 0, 1, 2, 3};
    SelectMenuScript::CurrentMenu = 2;
    d.dressup->LoadCloths(3);
    EXPECT_EQ(CharacterInit::Personaje[0]->IDP, (Slots{0, 0, 3}));
    d.dressup->LoadCloths(3);
    // Taking the dress off does not bring back what it replaced.
    EXPECT_EQ(CharacterInit::Personaje[0]->IDP, Slots{});
    EXPECT_FALSE(d.Layer(3)->Enabled());
}

TEST_F(LoadCharacterDressupTest, BubbleComesOnTheFirstFifthAndNinthItemAndItsCounterWraps) {
    Doll d = BuildDoll();
    SelectMenuScript::CurrentMenu = 1;
    std::vector<int> bubbleAt;
    std::vector<int> played;
    for (int n = 1; n <= 17; ++n) {
        // Repeating an id would take the hair off, and a removal is not counted, which would shift
        // the numbers below.
        d.dressup->LoadCloths(n % 2 ? 1 : 2);  // alternate so every choice puts an item on
        if (d.bubble->ActiveSelf()) {
            bubbleAt.push_back(n);
            played.push_back(d.messege->Current());
            EXPECT_EQ(d.bubble->GetComponent<rt::AnimationPlayer>()->CurrentState(),
                      "AnimText" + std::to_string(d.messege->Current()));
            EXPECT_TRUE(d.lips->Enabled());
            // Two seconds are 48 frames, plus one to spare. The bubble must be closed before the
            // next choice, or ActiveSelf would report the old one as new.
            Frames(FramesFor(2.0) + 1);
            EXPECT_FALSE(d.bubble->ActiveSelf()) << "bubble " << n << " closes after two seconds";
        }
    }
    // A bubble opens on every fourth counted item starting with the first. The messages start at
    // 2, so the fifth bubble wraps round to 1.
    EXPECT_EQ(bubbleAt, (std::vector<int>{1, 5, 9, 13, 17}));
    EXPECT_EQ(played, (std::vector<int>{2, 3, 4, 5, 1}));
}

TEST_F(LoadCharacterDressupTest, TakingOffIsNotCounted) {
    Doll d = BuildDoll();
    d.dressup->numberclicks = 0;
    SelectMenuScript::CurrentMenu = 8;
    d.dressup->LoadCloths(4);
    d.dressup->LoadCloths(4);
    d.dressup->LoadCloths(4);
    // On, off and on again: two of the three choices put the necklace on.
    EXPECT_EQ(d.dressup->numberclicks, 2);
}

TEST_F(LoadCharacterDressupTest, APreviewOpenedUnderKeepNumberPutsThePickOnWhenTapped) {
    // She wears shoes 4 and the preview offers shoes 4, so a plain tap takes them off and a kept
    // pick leaves them on. That makes shoesAfter tell the two apart.
    struct Case {
        const char* what;
        bool keepAtOpen;   // KeepNumber while LoadCloths2 runs (the item wheel's call)
        bool closeFirst;   // the preview is closed and reopened by an item button before the tap
        bool keepAtTap;    // KeepNumber at the tap
        int shoesAfter;
    };
    const Case cases[] = {
        {"opened by the item wheel", true, false, false, 4},
        {"opened by an item button", false, false, false, 0},
        {"flag held at the tap", false, false, true, 4},
        {"wheel's preview closed, reopened by a button", true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        Doll d = BuildDoll();
        CharacterInit::Personaje[0]->IDP[6] = 4;
        SelectMenuScript::CurrentMenu = 6;
        LoadCharacterDressup::KeepNumber = c.keepAtOpen;
        d.dressup->LoadCloths2(4);
        // The flag is dropped straight after opening, so in the first case the tap sees false and
        // the shoes stay on only because the preview remembered it.
        LoadCharacterDressup::KeepNumber = false;
        EXPECT_EQ(d.pick->ItemID, 4);
        EXPECT_EQ(d.preview->GetComponent<rt::AnimationPlayer>()->CurrentState(), "ItemPick");
        if (c.closeFirst) {
            // Closing has to forget the remembered flag; the reopening below runs without it, and
            // the tap then takes the shoes off.
            d.pick->StopAnim();
            d.dressup->LoadCloths2(4);
        }
        LoadCharacterDressup::KeepNumber = c.keepAtTap;
        d.preview->GetComponent<rt::Button>()->Click();
        EXPECT_EQ(CharacterInit::Personaje[0]->IDP[6], c.shoesAfter);
        EXPECT_EQ(d.LayerText(2), c.shoesAfter ? "L1-school/E-L1-pantofi4" : "E-L1-pantofi0");
        EXPECT_EQ(LoadCharacterDressup::KeepNumber, c.keepAtTap) << "the flag is left as the tap found it";

        // The pick is kept once: the next tap on the worn item takes it off again.
        LoadCharacterDressup::KeepNumber = false;
        // Puts the shoes back on whatever the first tap did, so that a leftover keep would show as
        // 4 instead of 0.
        CharacterInit::Personaje[0]->IDP[6] = 4;
        d.dressup->LoadCloths2(4);
        d.preview->GetComponent<rt::Button>()->Click();
        EXPECT_EQ(CharacterInit::Personaje[0]->IDP[6], 0);
    }
}

TEST_F(LoadCharacterDressupTest, FifthCharacterDrawsNothingAndChoosesNothing) {
    Doll d = BuildDoll();
    d.dressup->LoadAll();
    const auto before = Layers(d);
    // Number 4 is one past the last girl with a style. Category 1 is a valid one, so only the
    // girl's number can stop the choice.
    CharacterInit::CC = 4;
    SelectMenuScript::CurrentMenu = 1;
    d.dressup->LoadAll();
    d.dressup->LoadCloths(3);
    EXPECT_EQ(Layers(d), before);
    for (const auto& r : CharacterInit::Personaje) EXPECT_EQ(r->IDP, Slots{});
}

TEST_F(LoadCharacterDressupTest, BurstsStartSilentAndPlayFromTheStart) {
    Doll d = BuildDoll();
    EXPECT_EQ(d.Bursts(), "");
    d.bursts->PlayParticles(6);
    EXPECT_EQ(d.Bursts(), "6");
    EXPECT_TRUE(d.systems[6]->IsPlaying());
    // The entries run from 0 to 7, so 8 is the first number outside them.
    d.bursts->PlayParticles(8);  // out of range: logged, nothing else
    EXPECT_EQ(d.Bursts(), "6");
}

}  // namespace
