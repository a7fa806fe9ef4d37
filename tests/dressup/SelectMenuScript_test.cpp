/*
 * Checks how the category tabs, the grid of twelve item buttons and the item preview choose their
 * pictures and change the outfit. The tests compare whole sprite paths, built from the current
 * girl's style, the category word and the item number. CurrentMenu and CharacterInit::CC are
 * statics shared by these components, so a test sets them before the call that reads them. The
 * preview tests go one step further and follow a tap into the girl's IDP slots.
 */
#include <string>
#include <vector>

#include "DressupRig.h"
#include "dressup/ElementeMenu.h"

namespace {

// The order is the category order: category 1 is the word at index 0, category 8 the word at index
// 7.
const std::vector<std::string> Words = {"coafura", "rochie", "bluza", "fusta", "pantaloni", "pantofi", "poseta", "colier"};

class SelectMenuScriptTest : public DressupTest {
protected:
    struct Bar {
        SelectMenuScript* tabs = nullptr;
        rt::GameObject* bar = nullptr;
        rt::GameObject* grid = nullptr;
        // Takes a category counted from 1 and returns an empty path while the tab has been given
        // no sprite.
        std::string Tab(int category) const {
            return bar->Child(category - 1)->GetComponent<rt::Image>()->GetSprite().Path();
        }
        std::vector<std::string> Grid() const {
            std::vector<std::string> out;
            for (int j = 0; j < grid->ChildCount(); ++j)
                out.push_back(grid->Child(j)->GetComponent<rt::Image>()->GetSprite().Path());
            return out;
        }
    };
    // The grid objects are created even when withGrid is false; only the link to them is left out,
    // so a test can see that they stay untouched.
    Bar BuildBar(int idFunction = 1, bool withGrid = true) {
        Bar b;
        b.bar = engine->CreateObject("Tabs");
        // Tabs are created in category order because they are found by child index later: category
        // 3 is child 2.
        for (int c = 1; c <= 8; ++c) engine->CreateObject("Tab" + std::to_string(c), b.bar)->AddComponent<rt::Image>();
        b.grid = engine->CreateObject("Grid");
        for (int j = 0; j < 12; ++j) engine->CreateObject("Item" + std::to_string(j), b.grid)->AddComponent<rt::Image>();
        b.tabs = b.bar->AddComponent<SelectMenuScript>();
        // Each entry is only the stem of a path; the on or off ending is added when a tab changes,
        // as in "tab-rochie" + "-on".
        for (const auto& w : Words) b.tabs->NumeButoane.push_back("Sprites/butoane&co/tab-" + w);
        b.tabs->TerminatieOn = "-on";
        b.tabs->TerminatieOff = "-off";
        if (withGrid) b.tabs->Chenar = b.grid;
        b.tabs->IdFunction = idFunction;
        Frames(1);
        return b;
    }
    // Builds the twelve paths a filled grid must show. For style L1 and category 1 the first is
    // "Sprites/PREZENTARE ELEMENTE/L1-Btn-School/B-L1-coafura1".
    static std::vector<std::string> Expected(const std::string& folder, const std::string& prefix, int category) {
        std::vector<std::string> out;
        for (int n = 1; n <= 12; ++n)
            out.push_back("Sprites/PREZENTARE ELEMENTE/" + folder + "/B-" + prefix + "-" + Words[category - 1] +
                          std::to_string(n));
        return out;
    }
};

TEST_F(SelectMenuScriptTest, StartSelectsHairAndFillsTheGrid) {
    // A value left over from an earlier screen; starting the bar has to put it back to 1.
    SelectMenuScript::CurrentMenu = 5;
    Bar b = BuildBar();
    EXPECT_EQ(SelectMenuScript::CurrentMenu, 1);
    EXPECT_EQ(b.Grid(), Expected("L1-Btn-School", "L1", 1));
    EXPECT_EQ(b.Tab(1), "") << "the scene's own sprites show the first tab at start";
}

TEST_F(SelectMenuScriptTest, ChangeSelectedSwitchesTabsAndRefreshesTheGrid) {
    struct Case {
        int cc;
        std::vector<int> presses;
        std::string folder, prefix;
    };
    // Two presses, 8 then 3, show that the tab switched off is the one pressed last and not always
    // the first.
    const std::vector<Case> cases = {{2, {4}, "L3-Btn-Rock", "L3"}, {1, {8, 3}, "L2-Btn-Classy", "L2"},
                                     {3, {7}, "L4-Btn-Retro", "L4"}, {0, {6}, "L1-Btn-School", "L1"}};
    for (const auto& c : cases) {
        // A fresh engine for each case keeps tabs and statics of the previous one out of it.
        Restart();
        CharacterInit::CC = c.cc;
        Bar b = BuildBar();
        int old = 1;
        for (int id : c.presses) {
            b.tabs->ChangeSelected(id);
            EXPECT_EQ(b.Tab(old), "Sprites/butoane&co/tab-" + Words[old - 1] + "-off");
            EXPECT_EQ(b.Tab(id), "Sprites/butoane&co/tab-" + Words[id - 1] + "-on");
            EXPECT_EQ(SelectMenuScript::CurrentMenu, id);
            EXPECT_EQ(b.Grid(), Expected(c.folder, c.prefix, id));
            old = id;
        }
    }
}

// Here the old and the new tab are the same object, so it gets both pictures. It ends up selected
// only if the off picture is set before the on picture.
TEST_F(SelectMenuScriptTest, ChoosingTheCurrentTabEndsSelected) {
    Bar b = BuildBar();
    b.tabs->ChangeSelected(1);
    EXPECT_EQ(b.Tab(1), "Sprites/butoane&co/tab-coafura-on");
}

// With IdFunction 2 the grid is filled once at start, and a later tab change leaves it on category
// 1.
TEST_F(SelectMenuScriptTest, OtherIdFunctionLeavesTheGridAfterStart) {
    Bar b = BuildBar(2);
    EXPECT_EQ(b.Grid(), Expected("L1-Btn-School", "L1", 1));
    b.tabs->ChangeSelected(2);
    EXPECT_EQ(b.Tab(2), "Sprites/butoane&co/tab-rochie-on");
    EXPECT_EQ(b.Grid(), Expected("L1-Btn-School", "L1", 1));
}

TEST_F(SelectMenuScriptTest, WithoutAGridOnlyTheTabsChange) {
    Bar b = BuildBar(1, false);
    b.tabs->ChangeSelected(3);
    EXPECT_EQ(b.Tab(3), "Sprites/butoane&co/tab-bluza-on");
    EXPECT_EQ(b.Grid()[0], "");
}

TEST_F(SelectMenuScriptTest, ButtonPathsFollowTheNamingRule) {
    // Styles count from 0, categories and items from 1: (2, 4, 3) gives L3, the fourth word
    // "fusta" and item 3.
    EXPECT_EQ(ElementeMenu::ButtonPath(ElementeMenu::NumeStyle, ElementeMenu::NumeButoane, 2, 4, 3),
              "Sprites/PREZENTARE ELEMENTE/L3-Btn-Rock/B-L3-fusta3");
    EXPECT_EQ(ElementeMenu::ButtonPath(PlayAnimation::NumeStyle, PlayAnimation::NumeButoane, 3, 7, 5),
              "Sprites/PREZENTARE ELEMENTE/L4-Btn-Retro/B-L4-poseta5");
    // There are four styles, 0 to 3, so index 4 gives an empty path instead of a lookup.
    EXPECT_EQ(ElementeMenu::ButtonPath(ElementeMenu::NumeStyle, ElementeMenu::NumeButoane, 4, 1, 1), "");
    EXPECT_EQ(LoadCharacterDressup::LayerPath(1, "-rochie", 4), "Sprites/DRESSUP/L2-classy/E-L2-rochie4");
    EXPECT_EQ(LoadCharacterDressup::LayerPath(3, "-coafura", 12), "Sprites/DRESSUP/L4-retro/E-L4-coafura12");
}

class PlayAnimationTest : public DressupTest {};

TEST_F(PlayAnimationTest, StartShowsTheItemPictureAndTheTapDressesAndCloses) {
    Doll d = BuildDoll();
    CharacterInit::CC = 3;
    // Girl 3 and category 7 have to be set before StartAnimation, which takes the style and the
    // word from them: L4 and "poseta".
    SelectMenuScript::CurrentMenu = 7;
    d.pick->ItemID = 5;
    d.pick->StartAnimation();
    auto* player = d.preview->GetComponent<rt::AnimationPlayer>();
    EXPECT_TRUE(d.preview->GetComponent<rt::Image>()->Enabled());
    for (int j = 0; j < 3; ++j) EXPECT_TRUE(d.preview->Child(j)->ActiveSelf());
    EXPECT_EQ(d.preview->Child(1)->GetComponent<rt::Image>()->GetSprite().Path(),
              "Sprites/PREZENTARE ELEMENTE/L4-Btn-Retro/B-L4-poseta5");
    EXPECT_TRUE(player->Enabled());
    EXPECT_EQ(player->CurrentState(), "ItemPick");

    d.preview->GetComponent<rt::Button>()->Click();
    // The category number is the slot number, so item 5 of category 7 lands in IDP[7].
    EXPECT_EQ(CharacterInit::Personaje[3]->IDP[7], 5);
    EXPECT_FALSE(d.preview->GetComponent<rt::Image>()->Enabled());
    for (int j = 0; j < 3; ++j) EXPECT_FALSE(d.preview->Child(j)->ActiveSelf());
    EXPECT_EQ(player->CurrentState(), "Default");
    EXPECT_FALSE(player->Enabled());

    // Opens the preview a second time for the item she already wears; tapping it sets the slot
    // back to 0.
    d.dressup->LoadCloths2(5);
    d.preview->GetComponent<rt::Button>()->Click();
    EXPECT_EQ(CharacterInit::Personaje[3]->IDP[7], 0) << "tapping the worn item takes it off";
    EXPECT_FALSE(d.preview->GetComponent<rt::Image>()->Enabled());
}

TEST_F(PlayAnimationTest, StopAnimHidesWithoutDressing) {
    Doll d = BuildDoll();
    SelectMenuScript::CurrentMenu = 2;
    d.dressup->LoadCloths2(6);
    d.pick->StopAnim();
    // All ten slots are still 0, so closing the preview this way puts nothing on her.
    EXPECT_EQ(CharacterInit::Personaje[0]->IDP, (std::array<int32_t, 10>{}));
    EXPECT_FALSE(d.preview->GetComponent<rt::Image>()->Enabled());
    EXPECT_FALSE(d.preview->Child(1)->ActiveSelf());
    auto* player = d.preview->GetComponent<rt::AnimationPlayer>();
    EXPECT_FALSE(player->Enabled());
    // The state stays ItemPick here, whereas a tap on the preview puts it back to Default.
    EXPECT_EQ(player->CurrentState(), "ItemPick");
}

}  // namespace
