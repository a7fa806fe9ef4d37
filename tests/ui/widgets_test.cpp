/*
 * Drives the widgets through a headless engine at a fixed 24 frames a second, so durations become
 * exact frame counts. The fixture registers the types, makes a temporary content folder and builds
 * the engine over a backend it owns; cases then place objects, feed pointer events through the
 * input hook and run frames. Object positions and taps have y pointing up, while GUI rectangles
 * have y pointing down on a 720 pixel screen, so several cases convert with 720 minus y. Animation
 * clips are written by the case that plays them; sprites and sounds come from the test data
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/BackClose.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/core/AudioOutput.h"
#include "platform/core/Engine.h"
#include "platform/core/EventSystem.h"
#include "platform/core/HeadlessBackend.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinkText.h"
#include "platform/core/Log.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/core/Registry.h"
#include "platform/core/Scenes.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widgets.h"

namespace {

// Reached from the content directory, which the build supplies as a string macro. Its pack and
// base folders serve as resource roots, and the pack is searched first.
const std::string DataDir = std::string(DRESSUP_CONTENT_DIR) + "/../tests/core/data";

class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::RegisterRuntimeTypes();
        rt::RegisterWidgetTypes();
        rt::Log::SetEcho(false);
        // The test's name in the path gives each case its own folder, so cases run side by side in
        // separate processes do not read or remove each other's clips.
        content = std::filesystem::temp_directory_path() /
                  ("widgets-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Creates the parent folder as well. The anim folder must exist before WriteContent is
        // called, because an output stream does not create directories.
        std::filesystem::create_directories(content / "anim");
        rt::EngineOptions o;
        o.deterministic = true;
        o.pace = false;
        o.contentRoots = {content.string()};
        o.resourceRoots = {DataDir + "/pack", DataDir + "/base"};
        backend = std::make_unique<rt::HeadlessBackend>(o.resourceRoots);
        // The engine gets a plain pointer to the backend, which stays owned by the fixture and so
        // has to outlive the engine.
        engine = std::make_unique<rt::Engine>(o, backend.get());
        engine->SetTargetFrameRate(24);
    }
    void TearDown() override {
        // The engine goes first because it still points at the backend; the folder is removed once
        // neither is left to use it.
        engine.reset();
        backend.reset();
        std::filesystem::remove_all(content);
        rt::Log::SetEcho(true);
    }
    void WriteContent(const std::string& relative, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is complete on
        // disk before a player loads it.
        std::ofstream(content / relative) << text;
    }
    // With the default pivot, at is the centre of the box: {100, 100} with size {40, 40} covers 80
    // to 120 on both axes. It is a screen position for a child too, not an offset from the parent.
    rt::GameObject* Box(const std::string& name, rt::Vec2 at, rt::Vec2 size, rt::GameObject* parent = nullptr) {
        rt::GameObject* o = engine->CreateObject(name, parent);
        o->SetPosition({at.x, at.y, 0});
        o->SetSize(size);
        return o;
    }
    rt::Button* AddButton(rt::GameObject* o) {
        // The image supplies the area that takes the tap; a button whose image is no hit target is
        // passed over.
        o->AddComponent<rt::Image>();
        return o->AddComponent<rt::Button>();
    }
    // Press and release arrive in the same frame, so the whole click is over when this returns.
    // The hook is removed afterwards, or later frames would repeat the tap.
    void Tap(rt::Vec2 at) {
        engine->SetInputHook([at](rt::InputState& in) {
            in.pointer.push_back({rt::PointerEvent::Type::Down, at});
            in.pointer.push_back({rt::PointerEvent::Type::Up, at});
        });
        engine->Frame();
        engine->SetInputHook(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame();
    }
    static int CountLines(const std::vector<rt::Log::Entry>& lines, const std::string& part) {
        int n = 0;
        // Adds one for a matching line, however many times the text occurs in it.
        for (const auto& e : lines) n += e.line.find(part) != std::string::npos;
        return n;
    }

    std::filesystem::path content;
    std::unique_ptr<rt::HeadlessBackend> backend;
    std::unique_ptr<rt::Engine> engine;
};

TEST_F(WidgetsTest, AHitAreaTakesTapsBeyondTheSmallPictureAndOnlyThere) {
    // A 40 px picture with a hit area of 80 x 100 moved 20 px down (y up): x 60..140, screen y 30..130.
    rt::GameObject* o = Box("Small", {100, 100}, {40, 40});
    rt::Button* small = AddButton(o);
    o->GetComponent<rt::Image>()->SetHitArea({80, 100}, {0, -20});
    int clicks = 0;
    small->AddListener([&] { ++clicks; });
    Frames(1);
    struct Case {
        rt::Vec2 at;
        bool hits;
    };
    // The misses lie 2 pixels beyond one edge each: 58 and 142 across, 132 and 28 up. The hits at
    // x 62 and 138 and at y 128 are outside the picture itself, which covers 80 to 120, so only
    // the hit area can explain them.
    const Case cases[] = {{{100, 100}, true}, {{62, 100}, true}, {{138, 40}, true},  {{100, 128}, true},
                          {{58, 100}, false}, {{142, 100}, false}, {{100, 132}, false}, {{100, 28}, false}};
    for (const Case& c : cases) {
        const int before = clicks;
        Tap(c.at);
        EXPECT_EQ(clicks - before, c.hits ? 1 : 0) << c.at.x << "," << c.at.y;
    }
    // The GUI rectangle is measured from the top of the screen, so its y is that of the upper
    // edge: 720 - 130 = 590.
    const rt::Rect r = rt::HitGuiRect(*o, 720);
    EXPECT_EQ(r.x, 60.f);
    EXPECT_EQ(r.y, 720.f - 130.f);
    EXPECT_EQ(r.w, 80.f);
    EXPECT_EQ(r.h, 100.f);
}

TEST_F(WidgetsTest, TopmostHitTargetGetsTheTap) {
    // This box covers x 50 to 150 and the next one 70 to 170. A tap at 110 is inside both, and one
    // at 60 is inside this one only.
    rt::Button* below = AddButton(Box("Below", {100, 100}, {100, 100}));
    rt::GameObject* aboveObject = Box("Above", {120, 100}, {100, 100});
    rt::Button* above = AddButton(aboveObject);
    int belowClicks = 0, aboveClicks = 0;
    below->AddListener([&] { ++belowClicks; });
    above->AddListener([&] { ++aboveClicks; });
    Frames(1);

    Tap({110, 100});  // inside both: the later one is drawn on top
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 0);
    Tap({60, 100});  // only the lower one
    EXPECT_EQ(belowClicks, 1);

    // An image that is no hit target lets the tap through to what lies under it.
    aboveObject->GetComponent<rt::Image>()->SetHitTarget(false);
    Tap({110, 100});
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 2);
}

TEST_F(WidgetsTest, ChildIsAboveItsParent) {
    rt::GameObject* parent = Box("Parent", {200, 200}, {300, 300});
    rt::Button* parentButton = AddButton(parent);
    rt::Button* childButton = AddButton(Box("Child", {200, 200}, {50, 50}, parent));
    int parentClicks = 0, childClicks = 0;
    parentButton->AddListener([&] { ++parentClicks; });
    childButton->AddListener([&] { ++childClicks; });
    Frames(1);
    // This point is inside both boxes, and the next, at {300, 300}, is inside the parent only. One
    // click each shows that the child's tap is not also passed up to its parent.
    Tap({200, 200});
    Tap({300, 300});
    EXPECT_EQ(childClicks, 1);
    EXPECT_EQ(parentClicks, 1);
}

TEST_F(WidgetsTest, NonInteractableButtonDoesNotFireAndStillBlocks) {
    rt::Button* below = AddButton(Box("Below", {100, 100}, {100, 100}));
    rt::GameObject* topObject = Box("Top", {100, 100}, {100, 100});
    rt::Button* top = AddButton(topObject);
    int belowClicks = 0, topClicks = 0;
    below->AddListener([&] { ++belowClicks; });
    top->AddListener([&] { ++topClicks; });
    // The two buttons cover the same area, so a tap that fell through the unusable one would show
    // up in belowClicks.
    top->SetInteractable(false);
    Frames(1);

    Tap({100, 100});
    // A click made by code is refused as well, not just one made by the pointer.
    top->Click();
    EXPECT_EQ(topClicks, 0);
    EXPECT_EQ(belowClicks, 0);
    // The disabled look: greyed and half transparent.
    EXPECT_LT(topObject->GetComponent<rt::Image>()->Tint().a, 1.f);

    top->SetInteractable(true);
    Tap({100, 100});
    EXPECT_EQ(topClicks, 1);
    // A second way to refuse clicks, separate from the first: the button is still interactable
    // here, but its component is switched off.
    top->SetEnabled(false);
    top->Click();
    EXPECT_EQ(topClicks, 1);
}

TEST_F(WidgetsTest, ButtonRunsListenersBeforeSceneBindings) {
    auto report = engine->Scenes().LoadFromText(R"({"objects": [
        {"name": "Label", "components": [{"type": "Text", "text": "before"}]},
        {"name": "Go", "position": [100, 100], "components": [{"type": "Image"},
          {"type": "Button", "onClick": [{"target": "Label", "component": "Text", "op": "SetText", "arg": "after"}]}]}]})",
                                                  "inline");
    ASSERT_TRUE(report.Ok()) << report.ToString();
    auto* button = engine->Find("Go")->GetComponent<rt::Button>();
    auto* label = engine->Find("Label")->GetComponent<rt::Text>();
    std::string seenByListener;
    // Reads the label at the moment the listener runs. Seeing the old text proves that the scene's
    // own SetText binding had not run yet, and the check after the tap proves that it did run.
    button->AddListener([&] { seenByListener = label->GetText(); });
    Frames(1);
    Tap({100, 100});
    EXPECT_EQ(seenByListener, "before");
    EXPECT_EQ(label->GetText(), "after");
}

TEST_F(WidgetsTest, BackClosesTheTopmostOpenPanelOnly) {
    auto report = engine->Scenes().LoadFromText(R"({"objects": [
        {"name": "Label", "components": [{"type": "Text", "text": "none"}]},
        {"name": "Lower", "components": [{"type": "BackClose", "onBack": [{"target": "Label", "component": "Text", "op": "SetText", "arg": "lower"}]}]},
        {"name": "Upper", "components": [{"type": "BackClose", "onBack": [{"target": "Label", "component": "Text", "op": "SetText", "arg": "upper"}]}]},
        {"name": "Off", "components": [{"type": "BackClose", "enabled": false, "onBack": [{"target": "Label", "component": "Text", "op": "SetText", "arg": "off"}]}]}]})",
                                                  "inline");
    ASSERT_TRUE(report.Ok()) << report.ToString();
    rt::GameObject* upper = engine->Find("Upper");
    rt::GameObject* lower = engine->Find("Lower");
    auto* label = engine->Find("Label")->GetComponent<rt::Text>();
    Frames(1);
    // Each step gives the state of the two panels, whether a panel should be found to close, and
    // the text its binding leaves behind.
    struct Step {
        bool upperOpen, lowerOpen, closed;
        const char* text;
    };
    // The last open one in draw order is on top; a switched-off one and an inactive one count as closed.
    for (const Step& s : std::vector<Step>{{true, true, true, "upper"}, {false, true, true, "lower"}, {false, false, false, "none"}}) {
        upper->SetActive(s.upperOpen);
        lower->SetActive(s.lowerOpen);
        // Reset before each step, so a text left by the previous step cannot pass for this one's
        // result. In the last step nothing is open, the call returns false and "none" stays.
        label->SetText("none");
        EXPECT_EQ(rt::BackClose::CloseTopmost(*engine), s.closed) << s.text;
        EXPECT_EQ(label->GetText(), s.text);
    }
}

TEST_F(WidgetsTest, SliderNotifiesOnChangesByCodeAndByDrag) {
    rt::GameObject* o = Box("Slider", {300, 100}, {200, 20});
    auto* slider = o->AddComponent<rt::Slider>();
    std::vector<float> heard;
    slider->AddListener([&](float v) { heard.push_back(v); });
    slider->SetValue(0.25f);
    slider->SetValue(0.25f);  // unchanged: silent
    slider->SetValue(7.f);    // clamped to the range
    // Three calls give two notifications: 0.25 is a change, its repeat is not, and 7 is heard as
    // 1, the value after clamping.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.f}));

    Frames(1);
    // The slider is 200 wide around x 300, so it covers 200 to 400. Pressing at 300 is the middle,
    // and moving to 350 gives (350 - 200) / 200 = 0.75.
    engine->SetInputHook([](rt::InputState& in) {
        in.pointer.push_back({rt::PointerEvent::Type::Down, {300, 100}});
        in.pointer.push_back({rt::PointerEvent::Type::Move, {350, 100}});
        in.pointer.push_back({rt::PointerEvent::Type::Up, {350, 100}});
    });
    engine->Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    // A lower bound only, because the press may notify on its own before the move does; the last
    // value heard is what counts.
    ASSERT_GE(heard.size(), 3u);
    EXPECT_FLOAT_EQ(heard.back(), 0.75f);
}

TEST_F(WidgetsTest, ToggleNotifiesOnChangesByCodeAndByTap) {
    auto* toggle = Box("Toggle", {100, 100}, {40, 40})->AddComponent<rt::Toggle>();
    std::vector<bool> heard;
    toggle->AddListener([&](bool on) { heard.push_back(on); });
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    Frames(1);
    Tap({100, 100});
    // The first SetIsOn is heard as true, the repeat is silent, and the tap flips the toggle back
    // and is heard as false.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(WidgetsTest, DropdownOpensAboveEverythingAndSelectsTheTappedOption) {
    // Centred at y 600 and 40 high, the widget covers GUI y 100 to 140, so its list starts at 140.
    rt::GameObject* o = Box("Choice", {200, 600}, {200, 40});
    o->AddComponent<rt::Image>();
    auto* dropdown = o->AddComponent<rt::Dropdown>();
    dropdown->SetOptions({"A", "B", "C"});
    // A button drawn later lies under the second option's row.
    rt::Button* under = AddButton(Box("Under", {200, 720 - 236}, {200, 40}));
    int underClicks = 0;
    under->AddListener([&] { ++underClicks; });
    std::vector<int> heard;
    dropdown->AddListener([&](int v) { heard.push_back(v); });
    Frames(1);

    Tap({200, 600});
    // Stops the case here if the list is closed, since the next tap would then land on the button
    // underneath.
    ASSERT_TRUE(dropdown->IsOpen());
    // Rows below it, finger-sized under a widget only 40 high: row i spans GUI y 140 + 64 i .. 204 + 64 i.
    EXPECT_EQ(dropdown->OptionRect(1).y, 204.f);
    EXPECT_EQ(dropdown->OptionRect(1).h, rt::Dropdown::MinRowHeight);
    // GUI y 236 is the middle of the second row, 204 to 268, and also the centre of the button
    // below. The open list has to take the tap although that button was created later.
    Tap({200, 720 - 236});
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(underClicks, 0);

    // A tap beside the list closes it without a change; code changes notify too.
    Tap({200, 600});
    Tap({900, 100});
    EXPECT_FALSE(dropdown->IsOpen());
    dropdown->SetValue(2);
    dropdown->SetValue(9);  // clamped: already 2
    // Holds 1 from the tapped row and 2 from code. The tap beside the list and the clamped 9 add
    // nothing.
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));

    // The list opens upwards when there is no room below.
    o->SetPosition({200, 30, 0});
    // At y 30 the widget covers GUI y 670 to 710, leaving 10 pixels below it. Its upper edge is
    // 720 - 30 - 20 = 670, and the last row has to start above that.
    EXPECT_LT(dropdown->OptionRect(2).y, 720 - 30 - 20);
}

TEST_F(WidgetsTest, AHundredYearsOpenInFingerSizedRowsThatAllFitTheScreenAndNeverOverlap) {
    rt::GameObject* o = Box("Year", {390, 390}, {220, 60});
    o->AddComponent<rt::Image>();
    auto* dropdown = o->AddComponent<rt::Dropdown>();
    std::vector<std::string> years{"Year"};
    // 101 years plus the heading make 102 options. With rows at least 64 high, 11 fit in a 720
    // pixel column, so the list needs ten columns or more.
    for (int y = 2026; y >= 1926; --y) years.push_back(std::to_string(y));
    dropdown->SetOptions(years);
    std::vector<rt::Rect> rows;
    for (int i = 0; i < static_cast<int>(years.size()); ++i) rows.push_back(dropdown->OptionRect(i));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const rt::Rect& r = rows[i];
        EXPECT_GE(r.h, rt::Dropdown::MinRowHeight) << years[i];
        EXPECT_GE(r.w, rt::Dropdown::MinColumnWidth) << years[i];
        EXPECT_GE(r.x, 0.f) << years[i];
        EXPECT_GE(r.y, 0.f) << years[i];
        EXPECT_LE(r.x + r.w, 1280.f) << years[i];
        EXPECT_LE(r.y + r.h, 720.f) << years[i];
        for (std::size_t j = 0; j < i; ++j) {
            const rt::Rect& s = rows[j];
            // Neighbours may share an edge (to a rounding of the float sums), never more.
            const float e = 0.01f;
            // Two rectangles overlap only if their spans cross on both axes. Each comparison
            // allows a hundredth of a pixel, so rows that merely touch do not fail through
            // rounding.
            EXPECT_FALSE(r.x + e < s.x + s.w && s.x + e < r.x + r.w && r.y + e < s.y + s.h && s.y + e < r.y + r.h)
                << years[i] << " " << years[j];
        }
    }
    // A tap in the middle of a row chooses that year.
    Frames(1);
    Tap({390, 390});
    ASSERT_TRUE(dropdown->IsOpen());
    // The heading takes index 0 and 2026 index 1, so index 21 is the year 2006.
    const rt::Rect r = rows[21];
    Tap({r.x + r.w / 2, 720 - (r.y + r.h / 2)});
    EXPECT_EQ(dropdown->Value(), 21);
}

TEST_F(WidgetsTest, LinkHitTest) {
    // The headless measure gives 11 pixels a glyph at size 20, lines of 24 pixels.
    rt::GameObject* o = Box("Links", {0, 0}, {220, 100});
    // Makes the position the lower left corner, so the rectangle covers x 100 to 320 and y 500 to
    // 600.
    o->SetPivot({0, 0});
    o->SetPosition({100, 500, 0});
    auto* links = o->AddComponent<rt::LinkText>();
    links->SetFontSize(20);
    // At 11 pixels a glyph, 220 pixels hold 20 glyphs. "see the policy or " takes 18, so "more"
    // does not fit and starts the second line. The first link covers glyphs 4 to 13, which is
    // where the x values below come from.
    links->SetText("see <link=\"a\">the policy</link> or <link=\"more\">more games</link> now");
    EXPECT_EQ(links->PlainText(), "see the policy or more games now");
    // GUI top of the rectangle is 720 - 600 = 120; the first line spans screen y 600 down to 576.
    struct Case {
        float x, y;
        const char* id;
    };
    const Case cases[] = {
        {100 + 5, 590, ""},            // "see"
        {100 + 4 * 11 + 2, 590, "a"},  // start of "the policy"
        {100 + 13 * 11 + 5, 590, "a"}, // end of it
        {100 + 15 * 11 + 2, 590, ""},  // "or"
        {100 + 5, 590 - 24, "more"},   // "more games" wrapped onto the second line
        {100 + 5, 400, ""},            // below the text
        {50, 590, ""},                 // outside the rectangle
    };
    for (const Case& c : cases) EXPECT_EQ(links->LinkAt({c.x, c.y}), c.id) << c.x << "," << c.y;

    std::vector<std::string> heard;
    links->AddLinkListener([&](const std::string& id) { heard.push_back(id); });
    Frames(1);
    Tap({100 + 5, 590 - 24});
    Tap({100 + 5, 590});
    // The second tap lands on "see", which belongs to no link, so listeners hear nothing of it.
    EXPECT_EQ(heard, (std::vector<std::string>{"more"}));
}

TEST_F(WidgetsTest, MalformedLinkMarkupIsPlainText) {
    auto* links = Box("Links", {300, 300}, {400, 100})->AddComponent<rt::LinkText>();
    links->SetText("a <link=\"x\">never closed");
    EXPECT_EQ(links->PlainText(), "a <link=\"x\">never closed");
    // Sweeps the full width of the box, 10 pixels below its upper edge, to show that the unclosed
    // tag leaves no tappable part behind.
    for (float x = 100; x < 500; x += 10) EXPECT_EQ(links->LinkAt({x, 340}), "");
}

TEST_F(WidgetsTest, LongLinkTextScrolls) {
    rt::GameObject* o = Box("Links", {300, 300}, {100, 50});
    auto* links = o->AddComponent<rt::LinkText>();
    links->SetText("one two three four five six seven eight nine ten");
    EXPECT_GT(links->MaxScroll(), 0.f);
    // Far past the end on purpose: the scroll is clamped to its maximum, not stored as given.
    links->SetScroll(1e6f);
    EXPECT_EQ(links->Scroll(), links->MaxScroll());
}

TEST_F(WidgetsTest, TheMouseWheelScrollsALongTextAndItsBarShowsWhereItIs) {
    rt::GameObject* o = Box("Links", {300, 300}, {200, 60});
    auto* links = o->AddComponent<rt::LinkText>();
    links->SetFontSize(20);
    std::string text;
    // Thirty lines of 24 pixels make about 720 pixels of text for a box 60 high, well beyond the
    // 200 pixels of scroll the case relies on.
    for (int i = 1; i <= 30; ++i) text += "line " + std::to_string(i) + "\n";
    links->SetText(text);
    ASSERT_GT(links->MaxScroll(), 200.f);
    Frames(1);
    // Sends one wheel event at a point and runs a single frame. Negative notches move down the
    // text, and positive ones move back up.
    auto wheel = [&](rt::Vec2 at, float notches) {
        engine->SetInputHook([at, notches](rt::InputState& in) {
            rt::PointerEvent e{rt::PointerEvent::Type::Wheel, at};
            e.wheel = notches;
            in.pointer.push_back(e);
        });
        engine->Frame();
        engine->SetInputHook(nullptr);
    };
    const rt::Rect r = rt::ObjectGuiRect(*o, engine->ScreenHeight());
    const rt::Rect top = links->ScrollThumb();
    EXPECT_EQ(top.y, r.y) << "at the top, the thumb is at the top";
    EXPECT_LT(top.h, r.h) << "a thumb shorter than the box: there is more";
    EXPECT_GE(top.x, r.x + r.w - rt::LinkText::ScrollGutter);
    // Laid-out pieces are measured from the box's own left edge. Each must end before the strip
    // kept for the bar, or the thumb would cover letters.
    for (const auto& p : links->Layout()) EXPECT_LE(p.x + p.w, r.w - rt::LinkText::ScrollGutter) << p.text;

    wheel({300, 300}, -2);  // towards the player: further down the text
    EXPECT_FLOAT_EQ(links->Scroll(), 2 * rt::EventSystem::WheelStep);
    // The box covers x 200 to 400 and y 270 to 330, so this point is outside it and the scroll has
    // to stay where it was.
    wheel({600, 600}, -2);  // beside the text: nothing
    EXPECT_FLOAT_EQ(links->Scroll(), 2 * rt::EventSystem::WheelStep);
    wheel({300, 300}, -100);
    EXPECT_FLOAT_EQ(links->Scroll(), links->MaxScroll()) << "the end of the text, and no further";
    const rt::Rect end = links->ScrollThumb();
    EXPECT_FLOAT_EQ(end.y + end.h, r.y + r.h) << "at the end, the thumb is at the bottom";
    // One notch back moves exactly one step from the end. This would fail if the surplus of the
    // 100 notches before had been remembered.
    wheel({300, 300}, 1);
    EXPECT_FLOAT_EQ(links->Scroll(), links->MaxScroll() - rt::EventSystem::WheelStep);
    wheel({300, 300}, 100);
    EXPECT_FLOAT_EQ(links->Scroll(), 0.f);

    links->SetText("short");
    EXPECT_EQ(links->ScrollThumb().w, 0.f) << "no bar when the text fits";
    wheel({300, 300}, -2);
    EXPECT_FLOAT_EQ(links->Scroll(), 0.f);
}

TEST_F(WidgetsTest, AnimationStatesReportTheirClips) {
    // The object rises 50 pixels in half a second while its child fades out. The event halfway,
    // with an empty target, calls Play on the same object's player, so the clip is left before its
    // end.
    WriteContent("anim/pick.json", R"({"length": 0.5, "loop": false,
        "tracks": [{"path": "", "property": "position", "keys": [[0, [0, 0]], [0.5, [0, 50]]]},
                   {"path": "Star", "property": "alpha", "keys": [[0, 1], [0.5, 0]]}],
        "events": [{"time": 0.25, "target": "", "component": "AnimationPlayer", "op": "Play", "arg": "Idle"}]})");
    WriteContent("anim/idle.json", R"({"length": 2, "loop": true, "tracks": []})");
    rt::GameObject* o = Box("Preview", {100, 100}, {10, 10});
    Box("Star", {100, 100}, {10, 10}, o);
    auto* player = o->AddComponent<rt::AnimationPlayer>();
    // The first name is the state to play, the second the clip, which is also the file's name in
    // the anim folder. The two may differ.
    player->SetState("ItemPick", "pick");
    player->SetState("Idle", "idle");
    EXPECT_TRUE(player->CurrentClips().empty());

    player->Play("ItemPick");
    auto clips = player->CurrentClips(0);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].name, "pick");
    EXPECT_FLOAT_EQ(clips[0].length, 0.5f);
    EXPECT_FALSE(clips[0].loop);
    EXPECT_TRUE(player->CurrentClips(1).empty());

    Frames(3);  // 0.125 s
    // A quarter of the clip has passed: 50 * 0.125 / 0.5 = 12.5 pixels up, and the child's alpha
    // is down from 1 to 0.75.
    EXPECT_NEAR(o->Animated().position.y, 12.5f, 1e-3f);
    EXPECT_NEAR(o->FindChild("Star")->Animated().alpha, 0.75f, 1e-3f);
    Frames(3);  // the event at 0.25 s switches to Idle, which resets the offsets it does not drive
    EXPECT_EQ(player->CurrentState(), "Idle");
    EXPECT_EQ(o->Animated().position.y, 0.f);
    EXPECT_TRUE(player->CurrentClips()[0].loop);

    rt::Log::StartCapture();
    player->Play("NoSuchState");
    player->Play("NoSuchState");
    const auto lines = rt::Log::StopCapture();
    EXPECT_EQ(player->CurrentState(), "Idle");
    // An unknown state is logged on each call and leaves the current state alone, unlike a missing
    // clip file, which is logged once.
    EXPECT_EQ(CountLines(lines, "NoSuchState"), 2);
}

TEST_F(WidgetsTest, NonLoopingStateStaysCurrentAfterItsEnd) {
    // The event sits exactly on the clip's last moment, so it is reached only if the final step
    // includes the end time. It sets a slider, whose change notification is what the case counts.
    WriteContent("anim/pop.json", R"({"length": 0.25, "loop": false,
        "tracks": [{"path": "", "property": "scale", "keys": [[0, [1, 1]], [0.25, [2, 2]]]}],
        "events": [{"time": 0.25, "target": "Counter", "component": "Slider", "op": "SetValue", "arg": 1}]})");
    auto* counter = Box("Counter", {0, 0}, {10, 10})->AddComponent<rt::Slider>();
    int events = 0;
    counter->AddListener([&](float) { ++events; });
    rt::GameObject* o = Box("Pop", {100, 100}, {10, 10});
    auto* player = o->AddComponent<rt::AnimationPlayer>();
    player->SetState("Pop", "pop");
    player->Play("Pop");
    // Half a second, twice the clip's length. The state, its clip and the last key's scale of 2
    // all have to remain after the end.
    Frames(12);
    EXPECT_TRUE(player->Finished());
    EXPECT_EQ(player->CurrentState(), "Pop");
    ASSERT_EQ(player->CurrentClips().size(), 1u);
    EXPECT_FLOAT_EQ(o->Animated().scale.x, 2.f);
    EXPECT_EQ(events, 1);

    // A disabled player does not advance.
    player->Play("Pop");
    // Play has just put the clip back to its start, so with the player switched off the scale
    // stays at the first key's 1 and the clip does not finish.
    player->SetEnabled(false);
    Frames(12);
    EXPECT_FALSE(player->Finished());
    EXPECT_FLOAT_EQ(o->Animated().scale.x, 1.f);
}

TEST_F(WidgetsTest, MissingClipLogsOnceAndPlaysNothing) {
    auto* player = Box("P", {0, 0}, {1, 1})->AddComponent<rt::AnimationPlayer>();
    player->SetState("Gone", "no-such-clip-file");
    rt::Log::StartCapture();
    player->Play("Gone");
    // A second Play and two more frames give further chances to log the missing file, yet just one
    // line may appear.
    player->Play("Gone");
    Frames(2);
    const auto lines = rt::Log::StopCapture();
    EXPECT_EQ(CountLines(lines, "no-such-clip-file"), 1);
    EXPECT_TRUE(player->CurrentClips().empty());
}

TEST_F(WidgetsTest, MissingSpriteLogsOnceAndDrawsNothing) {
    rt::Log::StartCapture();
    auto report = engine->Scenes().LoadFromText(R"({"objects": [
        {"name": "A", "components": [{"type": "Image", "sprite": "Sprites/UI/not-there"}]},
        {"name": "B", "components": [{"type": "Image", "sprite": "Sprites/UI/not-there"}]},
        {"name": "C", "components": [{"type": "Image", "sprite": "Sprites/UI/only-base"}]}]})",
                                                  "inline");
    Frames(2);
    const auto lines = rt::Log::StopCapture();
    // The scene report names the missing sprite for each of the two objects that use it, while the
    // log has one line for both.
    EXPECT_EQ(report.errors.size(), 2u);
    EXPECT_EQ(CountLines(lines, "Sprites/UI/not-there"), 1);
    // Two frames have run but the sprite is listed once, so the list covers the latest frame only.
    // The sprite comes from the base folder, since the pack lacks it.
    EXPECT_EQ(backend->DrawnSprites(), (std::vector<std::string>{"Sprites/UI/only-base"}));
}

TEST_F(WidgetsTest, DisabledImageDrawsNothing) {
    rt::GameObject* o = Box("I", {50, 50}, {10, 10});
    auto* img = o->AddComponent<rt::Image>();
    img->SetSprite(engine->GetResources().LoadSprite("Sprites/UI/only-base"));
    Frames(1);
    EXPECT_EQ(backend->DrawnSprites().size(), 1u);
    img->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(backend->DrawnSprites().empty());
}

TEST_F(WidgetsTest, PackFolderOverridesTheBuiltInSprite) {
    // The order of the folders decides: swatch exists in both, and the first folder's 6 x 4
    // picture hides the 2 pixel wide one.
    rt::FileResources withPack({DataDir + "/pack", DataDir + "/base"});
    rt::FileResources builtIn({DataDir + "/base"});
    const rt::Sprite packed = withPack.LoadSprite("Sprites/UI/swatch");
    const rt::Sprite plain = builtIn.LoadSprite("Sprites/UI/swatch");
    EXPECT_EQ(packed.Width(), 6);
    EXPECT_EQ(packed.Height(), 4);
    EXPECT_EQ(plain.Width(), 2);
    // What the pack lacks still comes from the built-in content.
    EXPECT_EQ(withPack.LoadSprite("Sprites/UI/only-base").Width(), 3);
}

TEST_F(WidgetsTest, ReleaseUnusedKeepsHeldSprites) {
    rt::FileResources res({DataDir + "/base"});
    rt::Sprite held = res.LoadSprite("Sprites/UI/swatch");
    // The returned sprite is dropped at once, so nothing but the cache refers to it and
    // ReleaseUnused may let it go. The swatch stays because held still uses it.
    res.LoadSprite("Sprites/UI/only-base");
    res.ReleaseUnused();
    EXPECT_EQ(res.CachedSprites(), 1u);
    EXPECT_TRUE(held);
}

TEST_F(WidgetsTest, AudioSourcePlaysForTheClipLengthInFrameTime) {
    rt::GameObject* o = Box("Sound", {0, 0}, {1, 1});
    auto* source = o->AddComponent<rt::AudioSource>();
    source->SetClip(engine->GetResources().LoadAudio("Audio/blip"));
    EXPECT_FLOAT_EQ(source->Clip().Length(), 0.5f);
    source->Play();
    // The clip lasts 0.5 s, which is 12 frames at 24 a second, so after 11 frames it is still
    // playing and the twelfth ends it.
    Frames(11);  // 11/24 s
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);  // 12/24 s
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    // Two seconds, four times the clip's length, so only looping can keep it playing.
    Frames(48);
    EXPECT_TRUE(source->IsPlaying());
    o->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(WidgetsTest, AOneShotOutlivesItsObjectAndEndsWithItsClip) {
    rt::GameObject* o = Box("Click", {0, 0}, {1, 1});
    auto* source = o->AddComponent<rt::AudioSource>();
    source->SetClip(engine->GetResources().LoadAudio("Audio/blip"));
    source->SetVolume(0.3f);
    // The cast is to a reference, so a backend with another kind of audio output would throw here
    // and fail the case.
    const auto& audio = dynamic_cast<const rt::SilentAudioOutput&>(engine->GetBackend().GetAudio());
    source->PlayOneShot();
    source->PlayOneShot();
    EXPECT_EQ(audio.PlayingCount(), 2) << "two taps, two clicks";
    EXPECT_FALSE(source->IsPlaying()) << "the source's own voice is not the one-shot";
    // Switching the object off silences a voice started with Play, but these two one-shots belong
    // to the audio output and play on.
    o->SetActive(false);
    EXPECT_EQ(audio.PlayingCount(), 2);
    ASSERT_FALSE(audio.PlayedRecord().empty());
    EXPECT_FLOAT_EQ(audio.PlayedRecord().back().volume, 0.3f);
    Frames(12);  // the clip's half second
    EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST_F(WidgetsTest, ParticleBurstsRepeatExactly) {
    auto make = [&](const std::string& name) {
        auto* p = Box(name, {300, 300}, {10, 10})->AddComponent<rt::ParticleSystem>();
        return p;
    };
    rt::ParticleSystem* p = make("Fx");
    p->Play();
    // The burst is there as soon as Play returns, before any frame has run.
    EXPECT_EQ(p->AliveCount(), 10);  // the default burst
    Frames(12);
    EXPECT_TRUE(p->IsPlaying());
    // With the 12 frames before, 32 have run, about 1.33 seconds.
    Frames(20);  // lifetime and the one-second cycle are over
    EXPECT_EQ(p->AliveCount(), 0);
    EXPECT_FALSE(p->IsPlaying());

    p->Play();
    p->Stop();
    EXPECT_EQ(p->AliveCount(), 10);  // stopping lets living particles finish
    p->SetEmission(false);
    EXPECT_FALSE(p->Emission());
    Frames(1);
    const auto first = backend->DrawnSprites().size();
    // Ten particles were alive before this frame, so the empty list comes from how they are drawn,
    // not from a lack of particles.
    EXPECT_EQ(first, 0u);  // no sprite: drawn as plain squares
}

}  // namespace
