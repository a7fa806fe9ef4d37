/*
 * Checks the roster of character records and the selector that steps through it. The roster and
 * the current index are static, so components and tests share them without holding references to
 * each other: the selector changes the index and sets its name plate to match, while the doll
 * reads the records when LoadAll is called. Components do their start-up work in a frame, so tests
 * run one after creating them and before looking at the result.
 */
#include <string>
#include <vector>

#include "DressupRig.h"
#include "dressup/CharacterSelect.h"

namespace {

class RosterTest : public DressupTest {
protected:
    CharacterSelect* BuildSelect() {
        rt::GameObject* o = engine->CreateObject("Select");
        auto* plate = engine->CreateObject("Name", o)->AddComponent<rt::Image>();
        auto* select = o->AddComponent<CharacterSelect>();
        // The plate has to be set before the first frame, because the selector draws the current
        // name when it is first enabled.
        select->Name = plate;
        Frames(1);
        return select;
    }
    static std::string Plate(const CharacterSelect* s) { return s->Name->GetSprite().Path(); }
};

TEST_F(RosterTest, NewRecordHasTenZeroSlots) {
    TCharacter r;
    EXPECT_EQ(r.IDP.size(), 10u);
    EXPECT_EQ(r.IDP, (std::array<int32_t, 10>{}));
}

TEST_F(RosterTest, CharacterInitBlanksTheRosterAndKeepsCC) {
    CharacterInit::ResetStatics();
    CharacterInit::CC = 2;
    engine->CreateObject("Init")->AddComponent<CharacterInit>();
    Frames(1);
    for (const auto& r : CharacterInit::Personaje) {
        // Stops here on an empty entry, which the next line would otherwise follow.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->IDP, (std::array<int32_t, 10>{}));
    }
    CharacterInit::Personaje[1]->IDP[3] = 7;
    // Holds on to the record itself, to show below that a second CharacterInit puts new records in
    // the roster and leaves the old one, with its 7, as it was.
    const auto old = CharacterInit::Personaje[1];
    engine->CreateObject("Init2")->AddComponent<CharacterInit>();
    Frames(1);
    EXPECT_EQ(CharacterInit::Personaje[1]->IDP[3], 0);
    EXPECT_EQ(old->IDP[3], 7);
    EXPECT_EQ(CharacterInit::CC, 2);
}

TEST_F(RosterTest, ResetCharReplacesOneRecord) {
    for (int j = 0; j < 4; ++j) CharacterInit::Personaje[j]->IDP[1] = j + 1;
    // Keeps the old record to show that ResetChar swaps in a new one: the roster then reads 0
    // while this one still reads 3. Code that keeps a record across a reset therefore sees old
    // values.
    const auto holder = CharacterInit::Personaje[2];
    CharacterInit::ResetChar(2);
    EXPECT_EQ(CharacterInit::Personaje[0]->IDP[1], 1);
    EXPECT_EQ(CharacterInit::Personaje[1]->IDP[1], 2);
    EXPECT_EQ(CharacterInit::Personaje[2]->IDP[1], 0);
    EXPECT_EQ(CharacterInit::Personaje[3]->IDP[1], 4);
    EXPECT_EQ(holder->IDP[1], 3);
    CharacterInit::ResetChar(4);  // no such entry: logged, nothing changes
    EXPECT_EQ(CharacterInit::Personaje[3]->IDP[1], 4);
}

TEST_F(RosterTest, SelectorStepsThroughTheRostersFourGirlsBothWays) {
    struct Case {
        int from;
        bool next;
        int to;
        const char* plate;
    };
    // Stepping wraps at both ends, 3 to 0 and 0 to 3. From 4 or -1, next goes to 0 and previous to
    // 3, whichever side the index was on.
    const std::vector<Case> cases = {
        {0, true, 1, "ElleLS"},    {1, true, 2, "LydiaLS"},  {2, true, 3, "MiaLS"},    {3, true, 0, "AmeliaLS"},
        {0, false, 3, "MiaLS"},    {1, false, 0, "AmeliaLS"}, {2, false, 1, "ElleLS"},  {3, false, 2, "LydiaLS"},
        // An index from elsewhere that is no girl's comes back into the roster.
        {4, true, 0, "AmeliaLS"},  {4, false, 3, "MiaLS"},   {-1, true, 0, "AmeliaLS"}, {-1, false, 3, "MiaLS"},
    };
    CharacterSelect* select = BuildSelect();
    EXPECT_EQ(Plate(select), "Sprites/butoane&co/AmeliaLS");
    for (const auto& c : cases) {
        // Set anew for each case, so one wrong step does not spoil the cases after it.
        CharacterInit::CC = c.from;
        if (c.next)
            select->NextCharacter();
        else
            select->PrevCharacter();
        EXPECT_EQ(CharacterInit::CC, c.to) << c.from << (c.next ? " next" : " prev");
        EXPECT_EQ(Plate(select), std::string("Sprites/butoane&co/") + c.plate) << c.from << (c.next ? " next" : " prev");
    }
}

TEST_F(RosterTest, NoRunOfPressesEverShowsTheFifthPlate) {
    CharacterSelect* select = BuildSelect();
    std::vector<int> forward, backward;
    // Nine presses make two full rounds of four and one more, so both ends are crossed twice. The
    // backward run starts at 1, where the forward one stopped, and so begins with 0.
    for (int k = 0; k < 9; ++k) {
        select->NextCharacter();
        forward.push_back(CharacterInit::CC);
        EXPECT_NE(Plate(select), "Sprites/butoane&co/VioletLS");
    }
    for (int k = 0; k < 9; ++k) {
        select->PrevCharacter();
        backward.push_back(CharacterInit::CC);
        EXPECT_NE(Plate(select), "Sprites/butoane&co/VioletLS");
    }
    EXPECT_EQ(forward, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(backward, (std::vector<int>{0, 3, 2, 1, 0, 3, 2, 1, 0}));
    EXPECT_NE(CharacterInit::Current(), nullptr);
}

TEST_F(RosterTest, FirstEnablingShowsTheCurrentPlate) {
    // Set before the selector exists, so the plate must come from the index and not from a press.
    CharacterInit::CC = 1;
    EXPECT_EQ(Plate(BuildSelect()), "Sprites/butoane&co/ElleLS");
}

TEST_F(RosterTest, CharacterResetBlanksTheRecordAndRedrawsNothing) {
    Doll d = BuildDoll();
    CharacterInit::CC = 1;
    CharacterInit::Personaje[1]->IDP = {0, 3, 0, 0, 0, 0, 0, 0, 2, 0};
    // Draws the doll from the filled record first, so there is an old picture that could wrongly
    // change on the reset.
    d.dressup->LoadAll();
    CharacterSelect* select = BuildSelect();
    select->CharacterReset();
    EXPECT_EQ(CharacterInit::Personaje[1]->IDP, (std::array<int32_t, 10>{}));
    // The record is blank by now, yet the layer still shows the old picture. Callers that want the
    // reset to be seen must call LoadAll themselves, as the next step does.
    EXPECT_EQ(d.LayerText(6), "L2-classy/E-L2-coafura3");
    d.dressup->LoadAll();
    EXPECT_EQ(d.LayerText(6), "L2-classy/coafura0");
}

}  // namespace
