/*
 * Clicks through a paged menu strip and checks its page counter, its two buttons and the strip's
 * position together. Build wires a strip, two buttons and a MenuControls, then runs one frame;
 * tests then send clicks to the buttons and not to the menu, so the wiring is tested too. A
 * horizontal strip moves along x and a vertical one along y, each by a step that depends on
 * procRect and the screen height.
 */
#include <string>
#include <vector>

#include "DressupRig.h"
#include "dressup/MenuControls.h"
#include "platform/core/HeadlessBackend.h"

namespace {

class MenuControlsTest : public DressupTest {
protected:
    struct Strip {
        MenuControls* menu = nullptr;
        rt::GameObject* rect = nullptr;
        rt::Button* next = nullptr;
        rt::Button* prev = nullptr;
    };
    // All fields are filled in before the single frame runs, so the menu starts with its buttons,
    // strip and limits already in place. The strip begins at (200, 300), the base of the positions
    // expected below.
    Strip Build(int maxPosition, bool vertical, float procRect = 100) {
        Strip s;
        s.rect = engine->CreateObject("Strip");
        s.rect->SetPosition({200, 300, 0});
        s.next = engine->CreateObject("Next")->AddComponent<rt::Button>();
        s.prev = engine->CreateObject("Prev")->AddComponent<rt::Button>();
        s.menu = engine->CreateObject("Menu")->AddComponent<MenuControls>();
        s.menu->MaxPosition = maxPosition;
        s.menu->NextBut = s.next;
        s.menu->PrevBut = s.prev;
        s.menu->Rect = s.rect;
        s.menu->Vertical = vertical;
        s.menu->procRect = procRect;
        Frames(1);
        return s;
    }
};

TEST_F(MenuControlsTest, PageCounterDrivesTheButtons) {
    Strip s = Build(3, false);
    EXPECT_FALSE(s.prev->Interactable());
    EXPECT_TRUE(s.next->Interactable());
    struct Step {
        bool next;
        int page;
        bool nextOn, prevOn;
    };
    // With three pages the walk is 1, 2, 3, 2, 1. Next goes off on arrival at 3 and Prev on
    // arrival at 1; on page 2 both are on.
    const std::vector<Step> steps = {{true, 2, true, true}, {true, 3, false, true}, {false, 2, true, true},
                                     {false, 1, true, false}};
    for (const auto& st : steps) {
        (st.next ? s.next : s.prev)->Click();
        EXPECT_EQ(s.menu->Page(), st.page);
        EXPECT_EQ(s.next->Interactable(), st.nextOn) << "page " << st.page;
        EXPECT_EQ(s.prev->Interactable(), st.prevOn) << "page " << st.page;
    }
    EXPECT_FLOAT_EQ(s.rect->Position().x, 200);
}

// Pins the edge case of a maximum of 1: the first click already takes the page to 2, beyond the
// maximum, and Next stays on.
TEST_F(MenuControlsTest, WithOnePageNextIsNeverDisabled) {
    Strip s = Build(1, false);
    s.next->Click();
    EXPECT_EQ(s.menu->Page(), 2);
    EXPECT_TRUE(s.next->Interactable());
}

TEST_F(MenuControlsTest, StepSizes) {
    // 1080 * 18 / 37 is 525.405, and 100 ten-thousandths of that is 5.254. The vertical step uses
    // the height directly: 720 * 3000 / 10000 = 216.
    EXPECT_NEAR(MenuControls::HorizontalStep(100, 1080), 5.254f, 0.001f);
    EXPECT_NEAR(MenuControls::VerticalStep(3000, 720), 216.f, 0.001f);
}

TEST_F(MenuControlsTest, HorizontalStripOnATallScreenMovesByItsStep) {
    Stop();
    // This backend is a local, so the engine started on it has to be stopped before the test
    // returns; the last Start gives the fixture a running engine again.
    rt::HeadlessBackend tall({DRESSUP_GEN_DIR}, 1280, 1080);
    Start(&tall);
    Strip s = Build(4, false);
    s.next->Click();
    // Next moves the strip left, from 200 to about 194.746.
    EXPECT_NEAR(s.rect->Position().x, 200 - 100 * (1080 * 18.f / 37.f) / 10000.f, 1e-3f);
    EXPECT_FLOAT_EQ(s.rect->Position().y, 300);
    s.next->Click();
    s.prev->Click();
    s.prev->Click();
    EXPECT_NEAR(s.rect->Position().x, 200, 1e-3f);
    Stop();
    Start();
}

TEST_F(MenuControlsTest, VerticalStepDownUndoesAStepUp) {
    Strip s = Build(3, true, 2000);
    s.next->Click();
    // The step is 2000 * 720 / 10000 = 144, so Next raises y from 300 to 444.
    EXPECT_NEAR(s.rect->Position().y, 300 + 2000 * 720 / 10000.f, 1e-3f);
    EXPECT_FLOAT_EQ(s.rect->Position().x, 200);
    s.prev->Click();
    EXPECT_NEAR(s.rect->Position().y, 300, 1e-3f);
}

TEST_F(MenuControlsTest, ResetRestoresOnlyTheAxisOfTheStrip) {
    Strip s = Build(3, false, 5000);
    s.next->Click();
    // Moves the strip across its paging axis, to show that the reset leaves this 410 alone while x
    // returns to 200.
    s.rect->SetPosition({s.rect->Position().x, 410, 0});
    s.menu->ResetPosition();
    EXPECT_FLOAT_EQ(s.rect->Position().x, 200);
    EXPECT_FLOAT_EQ(s.rect->Position().y, 410);
    EXPECT_EQ(s.menu->Page(), 1);
    EXPECT_FALSE(s.prev->Interactable());
    EXPECT_TRUE(s.next->Interactable());

    Strip v = Build(3, true, 5000);
    v.next->Click();
    v.rect->SetPosition({90, v.rect->Position().y, 0});
    v.menu->ResetPosition();
    EXPECT_FLOAT_EQ(v.rect->Position().x, 90);
    EXPECT_FLOAT_EQ(v.rect->Position().y, 300);
}

}  // namespace
