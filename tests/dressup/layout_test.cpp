// The layout of every screen: finger-sized hit areas that reach their control and never overlap, labels inside the
// canvas; and the dress-up screen frame by frame: no bubble, cloud or preview ever covers a control.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/RegisterGame.h"
#include "dressup/LoadCharacterDressup.h"
#include "dressup/Messege.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/EventSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Scenes.h"
#include "platform/core/Texts.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace {

// Height of the 1280 by 720 canvas. World and pointer positions count y from the bottom and GUI
// rectangles from the top, so ScreenH - y turns one into the other: 100 from the top is 620 from
// the bottom.
constexpr int ScreenH = 720;

// An object's path with its area on the canvas. The path serves both to report a failure and to
// tell whether a tap reached the right object.
struct Named {
    std::string path;
    rt::Rect rect;
    // A round hit area (a disc): its centre and radius in GUI coordinates; rect is then its bounds.
    bool round = false;
    rt::Vec2 centre{};
    float radius = 0;
};

// The comparisons are strict, so areas that share an edge do not overlap: with x 0 to 80 and x 80
// to 160 the test 80 < 80 fails.
bool Overlap(const rt::Rect& a, const rt::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// int() cuts off the fraction, so two areas that overlap by less than a pixel can look as if they
// just touch in a message.
std::string Show(const rt::Rect& r) {
    return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.w)) + "x" +
           std::to_string(int(r.h)) + ")";
}

// Every screen as a player meets it: the panels it opens, the controls a finger can reach on it.
struct ScreenCase {
    // A string of its own, since the settings cases put their names together at run time. The
    // other texts are bare pointers and must point to literals or to strings that outlive the
    // case.
    std::string name;
    const char* scene;
    std::vector<const char*> open;   // shown for this screen, in this order
    std::vector<const char*> close;  // hidden for it
    const char* root;                // the screen's controls and labels are under this object
    std::vector<const char*> notShown;  // controls that are there but out of sight (the strip's later rows)
};

// Controls that cannot take 80 px in both directions where they stand, and why; none takes less than 64.
struct Narrow {
    // Compared with the start of a control's path, so "Canvas/Tabs/Tab" covers Tab1 to Tab8 with
    // one entry.
    const char* prefix;
    const char* why;
};
const Narrow NarrowOnes[] = {
    {"Canvas/Tabs/Tab", "eight tabs share the 530 px item panel"},
    {"Canvas/LookTools/Lock", "a lock under each tab, between the tabs and the item grid"},
};

// Canvas pixels, compared with the shorter side of a hit area: 64 for the controls listed above,
// 80 for the rest.
constexpr float FingerMin = 64, FingerWanted = 80;

// Builds the table the ScreenLayout tests walk through. The age gate stands in the close list of
// menu cases other than its own, because it would otherwise lie over the screen being measured.
std::vector<ScreenCase> Screens() {
    const char* gate = "AgeGate/AgePanel";
    std::vector<ScreenCase> s = {
        {"menu", "Menu", {}, {gate}, "Canvas", {}},
        {"menu exit panel", "Menu", {"Canvas/Background/MenuClose/ExitPanel"}, {gate}, "Canvas/Background/MenuClose/ExitPanel", {}},
        {"menu rate panel", "Menu", {"Canvas/Rate"}, {gate}, "Canvas/Rate", {}},
        {"age gate", "Menu", {gate}, {}, gate, {}},
        {"age gate notice", "Menu", {"AgeGate/Notice"}, {gate}, "AgeGate/Notice", {}},
        {"wheel", "Wheel", {"Canvas/NextButton", "Canvas/ButtonReset"}, {}, "Canvas", {}},
        {"wheel reset question", "Wheel", {"Canvas/ButtonReset", "Canvas/ResetAsk"}, {}, "Canvas/ResetAsk", {}},
        {"wheel exit panel", "Wheel", {"Canvas/Background/MenuClose/ExitPanel"}, {}, "Canvas/Background/MenuClose/ExitPanel", {}},
        {"dress-up", "DressUp", {"Canvas/ResetButton"}, {}, "Canvas", {}},
        {"album", "DressUp", {"Canvas/AlbumPanel"}, {}, "Canvas/AlbumPanel", {}},
        {"bonus spin question", "DressUp", {"Canvas/BonusAsk"}, {}, "Canvas/BonusAsk", {}},
        {"full album question", "DressUp", {"Canvas/AlbumFullAsk"}, {}, "Canvas/AlbumFullAsk", {}},
        {"dress-up exit panel", "DressUp", {"Canvas/Background/MenuClose/ExitPanel"}, {}, "Canvas/Background/MenuClose/ExitPanel", {}},
    };
    // Static because notShown keeps c_str() pointers into these strings after the function
    // returns. It is filled once and completely before a pointer is taken; adding strings later
    // could move them and leave earlier cases with dead pointers.
    static std::vector<std::string> later;
    if (later.empty())
        for (int i = 7; i <= 12; ++i) later.push_back("Canvas/ItemMenu/Strip/Item" + std::to_string(i));
    for (ScreenCase& c : s)
        if (c.name == "dress-up")
            for (const std::string& l : later) c.notShown.push_back(l.c_str());
    // The settings pages are the same on the menu and the dress-up screen; both copies are checked.
    for (const char* scene : {"Menu", "DressUp"}) {
        // The consent, withdraw and policy pages take the place of the main page, so that one is
        // hidden for them. A close path that a scene does not have is skipped by Open, so one list
        // serves both scenes.
        const std::vector<const char*> closeMain = {"Canvas/Settings/Main", gate};
        // Wrapped in std::string so that the texts are compared and not the two pointers. The
        // names come out as "menu settings" or "dress-up consent".
        const std::string on = std::string(scene == std::string("Menu") ? "menu" : "dress-up") + " ";
        s.push_back({on + "settings", scene, {"Canvas/Settings"}, {gate}, "Canvas/Settings/Main", {}});
        s.push_back({on + "consent", scene, {"Canvas/Settings", "Canvas/Settings/Consent"}, closeMain, "Canvas/Settings/Consent", {}});
        s.push_back({on + "withdraw", scene, {"Canvas/Settings", "Canvas/Settings/Withdraw"}, closeMain, "Canvas/Settings/Withdraw", {}});
        s.push_back({on + "policy", scene, {"Canvas/Settings", "Canvas/Settings/Policy"}, closeMain, "Canvas/Settings/Policy", {}});
    }
    return s;
}

// By path through active and inactive objects alike; the first root whose path matches wins.
rt::GameObject* FindAny(rt::Engine& engine, const std::string& path) {
    // Cuts the path at its slashes: "Canvas/Rate" becomes "Canvas" and "Rate". The loop runs while
    // a <= size, so even an empty path gives one (empty) part and parts[0] exists for the walk.
    std::vector<std::string> parts;
    for (std::size_t a = 0, b; a <= path.size(); a = b + 1) {
        b = path.find('/', a);
        if (b == std::string::npos) b = path.size();
        parts.push_back(path.substr(a, b - a));
    }
    // Depth first and with a way back: if one of several children of the same name does not hold
    // the rest of the path, the next one is tried. A std::function, because the lambda has to call
    // itself.
    std::function<rt::GameObject*(rt::GameObject&, std::size_t)> walk = [&](rt::GameObject& o, std::size_t i) -> rt::GameObject* {
        if (o.Name() != parts[i]) return nullptr;
        if (i + 1 == parts.size()) return &o;
        for (const auto& c : o.Children())
            if (rt::GameObject* f = walk(*c, i + 1)) return f;
        return nullptr;
    };
    for (const auto& r : engine.Roots())
        if (rt::GameObject* f = walk(*r, 0)) return f;
    return nullptr;
}

// The counterpart of FindAny: climbs to the root and puts each parent's name in front. Siblings
// with the same name get the same path and cannot be told apart by it.
std::string PathOf(const rt::GameObject& o) {
    std::string p = o.Name();
    for (const rt::GameObject* a = o.Parent(); a; a = a->Parent()) p = a->Name() + "/" + p;
    return p;
}

// What a tap reaches: a pointer handler on an object with a hit target that takes taps.
bool IsControl(const rt::GameObject& o) {
    // The handler and the hit target may be two different components of the object, such as a
    // button and its image, so they are looked for separately. Disabled components do not count
    // for either.
    bool handler = false, target = false;
    for (const auto& c : o.Components()) {
        if (!c->Enabled()) continue;
        handler = handler || dynamic_cast<rt::PointerHandler*>(c.get()) != nullptr;
        const auto* t = dynamic_cast<rt::HitTarget*>(c.get());
        target = target || (t && t->IsHitTarget());
    }
    return handler && target;
}

Named HitAreaOf(const rt::GameObject& o, const std::string& path) {
    // The rectangle stands unless a round target is found below, which then replaces it with the
    // bounds of its disc.
    Named n{path, rt::HitGuiRect(o, ScreenH)};
    for (const auto& c : o.Components()) {
        const auto* t = dynamic_cast<rt::HitTarget*>(c.get());
        if (!t || !t->HitRound()) continue;
        const rt::Rect local = t->HitLocalRect(o);
        const rt::Affine2D m = o.WorldMatrix();
        // The centre goes through the whole world matrix, and its y is then turned over to GUI
        // coordinates.
        const rt::Vec2 centre = m.Apply({local.x + local.w / 2, local.y + local.h / 2});
        n.round = true;
        n.centre = {centre.x, ScreenH - centre.y};
        // The disc fits the shorter side and takes the horizontal scale for both directions. A
        // local area of 100 by 120 at scale 0.8 has a radius of 50 * 0.8 = 40, so its bounds are
        // 80 by 80.
        n.radius = std::min(local.w, local.h) / 2 * m.ScaleX();
        n.rect = {n.centre.x - n.radius, n.centre.y - n.radius, 2 * n.radius, 2 * n.radius};
    }
    return n;
}

// A disc meets a rectangle when the rectangle's nearest point lies inside it.
bool DiscMeets(const Named& disc, const rt::Rect& r) {
    // clamp moves the centre to the nearest point of the rectangle. If the centre lies inside, the
    // point is the centre itself, the distance is 0 and the two meet.
    const float nx = std::clamp(disc.centre.x, r.x, r.x + r.w), ny = std::clamp(disc.centre.y, r.y, r.y + r.h);
    return std::hypot(nx - disc.centre.x, ny - disc.centre.y) < disc.radius;
}

bool HitsMeet(const Named& a, const Named& b) {
    // Two discs meet when their centres are closer than the sum of their radii. Comparing the
    // bounds instead would report round buttons set corner to corner, whose discs are clear of
    // each other.
    if (a.round && b.round) return std::hypot(a.centre.x - b.centre.x, a.centre.y - b.centre.y) < a.radius + b.radius;
    if (a.round) return DiscMeets(a, b.rect);
    if (b.round) return DiscMeets(b, a.rect);
    return Overlap(a.rect, b.rect);
}

// Climbs from the object that was hit to the nearest one with a live pointer handler, so a tap on
// a label inside a button counts for the button. Null comes back for a null hit or when no
// ancestor handles taps.
const rt::GameObject* HandlerObject(const rt::GameObject* hit) {
    for (const rt::GameObject* o = hit; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (c->IsLive() && dynamic_cast<rt::PointerHandler*>(c.get())) return o;
    return nullptr;
}

// The game on its shipped content, speaking language, with scene loaded (and the statics of the last one reset).
std::unique_ptr<rt::Engine> OpenScene(const std::string& scene, const std::string& language) {
    app::RegisterGameTypes();
    rt::Log::SetEcho(false);
    // Done before the new engine is built, so that nothing its objects set up on loading is wiped
    // again.
    rt::Registry::Global().ResetStatics();
    rt::EngineOptions o;
    o.deterministic = true;
    o.pace = false;
    o.contentRoots = {DRESSUP_CONTENT_DIR};
    o.resourceRoots = {DRESSUP_GEN_DIR, std::string(DRESSUP_CONTENT_DIR) + "/text"};
    auto engine = std::make_unique<rt::Engine>(o);
    rt::Texts::SetLanguage(language);
    // EXPECT and not ASSERT, since gtest's ASSERT macros need a function that returns void. The
    // fixtures that load in SetUp look at HasFailure() afterwards and stop there.
    EXPECT_EQ(rt::Texts::Language(), language);
    engine->Scenes().LoadBuildList();
    const rt::SceneReport report = engine->Scenes().LoadNow(scene);
    EXPECT_TRUE(report.Ok()) << scene << ": " << report.ToString();
    return engine;
}

// Opens the cases of Screens() one after another. The test bodies keep each engine in a local
// variable of the loop, so one screen's engine is destroyed before the next is opened.
class ScreenLayout : public ::testing::Test {
protected:
    void TearDown() override { rt::Registry::Global().ResetStatics(); }
    std::unique_ptr<rt::Engine> Open(const ScreenCase& s) {
        auto engine = OpenScene(s.scene, "en");
        // Lets the scene start and settle first, so that what it shows or hides in its first
        // frames does not undo the changes below.
        for (int i = 0; i < 3; ++i) engine->Frame();
        // Closing comes before opening, and a path the scene lacks is passed over here, whereas a
        // missing path in the open list below fails the test.
        for (const char* p : s.close)
            if (rt::GameObject* o = FindAny(*engine, p)) o->SetActive(false);
        // The order does not change the end state, but a nested page needs its parents in the list
        // as well: Canvas/Settings/Consent stays out of sight while Canvas/Settings is inactive.
        for (const char* p : s.open) {
            rt::GameObject* o = FindAny(*engine, p);
            EXPECT_NE(o, nullptr) << s.name << ": " << p;
            if (o) o->SetActive(true);
        }
        for (int i = 0; i < 2; ++i) engine->Frame();
        return engine;
    }
};

TEST_F(ScreenLayout, EveryControlHasAFingerSizedHitAreaThatReachesItAndOverlapsNoOther) {
    // Counts the matches of each NarrowOnes entry over all the screens, with the same index, for
    // the check at the end of the test.
    std::vector<int> narrowSeen(std::size(NarrowOnes), 0);
    for (const ScreenCase& s : Screens()) {
        auto engine = Open(s);
        rt::GameObject* root = FindAny(*engine, s.root);
        ASSERT_NE(root, nullptr) << s.name << ": " << s.root;
        ASSERT_TRUE(root->ActiveInHierarchy()) << s.name;
        std::vector<Named> hits;
        std::function<void(rt::GameObject&)> collect = [&](rt::GameObject& o) {
            // Ends the walk for the whole branch, since the children of an inactive object cannot
            // be tapped either.
            if (!o.ActiveInHierarchy()) return;
            const std::string path = PathOf(o);
            const bool hidden = std::any_of(s.notShown.begin(), s.notShown.end(), [&](const char* n) { return path == n; });
            if (IsControl(o) && !hidden) hits.push_back(HitAreaOf(o, path));
            for (const auto& c : o.Children()) collect(*c);
        };
        collect(*root);
        // Without a single control the loops below would check nothing and the screen would pass
        // unseen.
        EXPECT_FALSE(hits.empty()) << s.name;
        for (const Named& h : hits) {
            const Narrow* narrow = nullptr;
            for (std::size_t n = 0; n < std::size(NarrowOnes); ++n)
                if (h.path.rfind(NarrowOnes[n].prefix, 0) == 0) {
                    narrow = &NarrowOnes[n];
                    ++narrowSeen[n];
                }
            std::printf("hit area %-22s %-44s %4dx%-4d %s\n", s.name.c_str(), h.path.c_str(), int(h.rect.w), int(h.rect.h),
                        narrow ? narrow->why : "");
            // For instance, a tab 66 wide passes because it is listed as narrow, while another
            // button of that width fails against 80.
            const float least = narrow ? FingerMin : FingerWanted;
            EXPECT_GE(std::min(h.rect.w, h.rect.h), least) << s.name << ": " << h.path << " " << Show(h.rect);
            EXPECT_GE(h.rect.x, 0.f) << s.name << ": " << h.path << " " << Show(h.rect);
            EXPECT_GE(h.rect.y, 0.f) << s.name << ": " << h.path << " " << Show(h.rect);
            EXPECT_LE(h.rect.x + h.rect.w, 1280.f) << s.name << ": " << h.path << " " << Show(h.rect);
            // The lowest 60 pixels belong to the banner, so a control has to end at y 660 or
            // above.
            EXPECT_LE(h.rect.y + h.rect.h, ScreenH - 60.f) << s.name << ": " << h.path << " leaves no room for the banner " << Show(h.rect);
            // The middle and each corner of the area reach this control, not something drawn over it.
            const rt::Rect& r = h.rect;
            // Set 2 pixels in from the corners, so that rounding at the very edge does not decide
            // the result.
            std::vector<rt::Vec2> probes = {{r.x + r.w / 2, r.y + r.h / 2}, {r.x + 2, r.y + 2}, {r.x + r.w - 2, r.y + 2},
                                            {r.x + 2, r.y + r.h - 2}, {r.x + r.w - 2, r.y + r.h - 2}};
            if (h.round) {
                // The corners of a disc's bounds lie outside the disc, so it is probed at its
                // centre and at four points 2 pixels inside its rim: left, right, top and bottom.
                const float d = h.radius - 2, c = h.centre.x, e = h.centre.y;
                probes = {{c, e}, {c - d, e}, {c + d, e}, {c, e - d}, {c, e + d}};
            }
            for (const rt::Vec2& g : probes) {
                // ObjectAt counts y from the bottom, so the probe is turned back. It returns the
                // object that was hit, perhaps a child of the control, hence the climb through
                // HandlerObject.
                const rt::GameObject* reached = HandlerObject(engine->ObjectAt({g.x, ScreenH - g.y}));
                EXPECT_TRUE(reached && PathOf(*reached) == h.path)
                    << s.name << ": a tap at " << int(g.x) << "," << int(g.y) << " meant for " << h.path << " reaches "
                    << (reached ? PathOf(*reached) : std::string("nothing"));
            }
        }
        // Each pair is compared once, by its true shapes. The taps above find a control covered at
        // a probe point; this also finds areas that meet between those points.
        for (std::size_t a = 0; a < hits.size(); ++a)
            for (std::size_t b = a + 1; b < hits.size(); ++b)
                EXPECT_FALSE(HitsMeet(hits[a], hits[b])) << s.name << ": " << hits[a].path << " " << Show(hits[a].rect)
                                                                  << " and " << hits[b].path << " " << Show(hits[b].rect);
    }
    // An exception that no control needs any more is taken out, not left to excuse the next small one.
    for (std::size_t n = 0; n < std::size(NarrowOnes); ++n) EXPECT_GT(narrowSeen[n], 0) << NarrowOnes[n].prefix;
}

TEST_F(ScreenLayout, EveryLabelStaysInsideTheCanvas) {
    for (const ScreenCase& s : Screens()) {
        auto engine = Open(s);
        rt::GameObject* root = FindAny(*engine, s.root);
        ASSERT_NE(root, nullptr) << s.name;
        int labels = 0;
        std::function<void(rt::GameObject&)> walk = [&](rt::GameObject& o) {
            if (!o.ActiveInHierarchy()) return;
            const auto* text = o.GetComponent<rt::Text>();
            // Empty or disabled labels draw nothing and may stand where they like.
            if (text && text->IsLive() && !text->GetText().empty()) {
                ++labels;
                // Measured by the label object's own rectangle. Here the full 720 rows count: a
                // label may reach into the banner strip, which a control may not.
                const rt::Rect r = rt::ObjectGuiRect(o, ScreenH);
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 1280 && r.y + r.h <= ScreenH)
                    << s.name << ": \"" << text->GetText() << "\" at " << PathOf(o) << " " << Show(r) << " runs off the screen";
            }
            for (const auto& c : o.Children()) walk(*c);
        };
        walk(*root);
        // At least one label has to be found, or a wrong root would pass without a check.
        EXPECT_GT(labels, 0) << s.name;
    }
}

// In every language: the labels the layout keeps clear are the same, whatever they read.
class DressUpLayout : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        engine = OpenScene("DressUp", GetParam());
        // OpenScene reports with EXPECT, which does not stop the test by itself; without this line
        // the lookups below would run on a scene that failed to load.
        ASSERT_FALSE(HasFailure());
        for (int i = 0; i < 3; ++i) engine->Frame();
        // Every control a player taps, as the scene lays it out. Item buttons count where they show:
        // the first page of the strip.
        std::vector<std::string> paths = {"Canvas/ItemMenu/Prev", "Canvas/ItemMenu/Next", "Canvas/SaveLook",
                                          "Canvas/SaveGirls", "Canvas/Back", "Canvas/ButtonSettings", "Canvas/Selector/PrevGirl",
                                          "Canvas/Selector/NextGirl", "Canvas/ItemWheel/SpinButton",
                                          "Canvas/RevisteBut", "Canvas/PhotoBut", "Canvas/ItemWheel/BonusSpin"};
        for (int t = 1; t <= 8; ++t) paths.push_back("Canvas/Tabs/Tab" + std::to_string(t));
        for (int i = 1; i <= 6; ++i) paths.push_back("Canvas/ItemMenu/Strip/Item" + std::to_string(i));
        for (const char* tool : {"Undo", "Redo", "CameIn", "Surprise", "Export"}) paths.push_back(std::string("Canvas/LookTools/") + tool);
        for (int t = 1; t <= 8; ++t) paths.push_back("Canvas/LookTools/Lock" + std::to_string(t));
        for (const std::string& p : paths) {
            rt::GameObject* o = engine->Find(p);
            // Find passes over inactive objects, so this also checks that the control is showing
            // when the scene starts.
            ASSERT_NE(o, nullptr) << p;
            controls.push_back({p, rt::ObjectGuiRect(*o, ScreenH)});
        }
        // The reset button shows only while she wears something, and then beside the tools.
        for (const auto& child : engine->Find("Canvas")->Children())
            if (child->Name() == "ResetButton") controls.push_back({"Canvas/ResetButton", rt::ObjectGuiRect(*child, ScreenH)});
        // The reset button was searched for among the canvas's children, where inactive ones are
        // found too. If it were missing, the last entry would still be Lock8 and this fails.
        ASSERT_EQ(controls.back().path, "Canvas/ResetButton");
    }
    void TearDown() override { rt::Registry::Global().ResetStatics(); }

    // Fails for every control that the object or any active child covers in this frame.
    void ExpectClear(rt::GameObject& o, const std::string& when) {
        if (!o.ActiveInHierarchy()) return;
        const rt::Rect r = rt::ObjectGuiRect(o, ScreenH);
        // A rectangle without size draws nothing, yet Overlap would report it when it lies inside
        // a control, so it is left out.
        if (r.w > 0 && r.h > 0) {
            for (const Named& c : controls) {
                EXPECT_FALSE(Overlap(r, c.rect)) << o.Name() << " " << Show(r) << " covers " << c.path << " "
                                                 << Show(c.rect) << " " << when;
            }
        }
        // Children are measured on their own because they can reach beyond their parent's
        // rectangle.
        for (const auto& child : o.Children()) ExpectClear(*child, when);
    }

    // Runs frames until the object goes inactive or the time is up, checking every frame.
    int Walk(rt::GameObject& o, float seconds, const std::string& what) {
        // The frame is checked before the engine moves on, so the first one counts too. With 8
        // seconds the limit is 8 * 24 = 192 frames; a smaller result means the object went
        // inactive by itself.
        int frames = 0;
        for (; frames < static_cast<int>(seconds * 24) && o.ActiveInHierarchy(); ++frames) {
            ExpectClear(o, what + " frame " + std::to_string(frames));
            engine->Frame();
        }
        return frames;
    }

    std::unique_ptr<rt::Engine> engine;
    // The rectangles are taken once in SetUp and do not follow later movement; the tests compare
    // moving things against this resting layout.
    std::vector<Named> controls;
};

TEST_P(DressUpLayout, NoBubbleFrameCoversAControl) {
    // Null is the expected answer: Find does not see inactive objects, so this proves that the
    // bubble starts hidden. The object itself is then taken from the canvas's children.
    rt::GameObject* bubble = engine->Find("Canvas/Bubble");
    ASSERT_EQ(bubble, nullptr) << "the bubble starts hidden";
    rt::GameObject* any = nullptr;
    for (const auto& child : engine->Find("Canvas")->Children())
        if (child->Name() == "Bubble") any = child.get();
    ASSERT_NE(any, nullptr);
    auto* messege = any->GetComponent<Messege>();
    ASSERT_NE(messege, nullptr);
    // ShowMessege takes no number; n counts the rounds and names them in the messages.
    for (int n = 1; n <= 5; ++n) {
        // Needed in each round, as the bubble has gone inactive at the end of the one before.
        any->SetActive(true);
        messege->ShowMessege();
        engine->Frame();
        const int frames = Walk(*any, 8, "bubble " + std::to_string(n));
        // More than 24 frames, a second at 24 fps, must have been walked. A bubble that closed at
        // once would otherwise pass with hardly a frame checked.
        EXPECT_GT(frames, 24) << "bubble " << n << " played";
        EXPECT_FALSE(any->ActiveInHierarchy()) << "bubble " << n << " ended";
    }
}

TEST_P(DressUpLayout, NoBubbleFrameCoversTheFace) {
    // The doll's face with its hair beside it: canvas rows 84 (head top) to 216 (chin), 160 wide (tools/artgen/ART.md).
    const rt::ScreenQuad q = rt::ObjectQuad(*engine->Find("Canvas/Doll"));
    // The doll is drawn on a canvas 400 wide, so s is screen pixels per canvas pixel. At a width
    // of 200, s is 0.5 and the face is 80 wide and 66 high, starting 42 below the doll's top edge.
    const float s = q.width / 400.f;
    // The quad's centre counts y from the bottom, so the doll's top edge in GUI coordinates is
    // ScreenH minus the centre's y plus half the height; the face rows are added downwards from
    // there.
    const rt::Rect face{q.center.x - 80 * s, ScreenH - (q.center.y + q.height / 2) + 84 * s, 160 * s, (216 - 84) * s};
    rt::GameObject* bubble = nullptr;
    for (const auto& child : engine->Find("Canvas")->Children())
        if (child->Name() == "Bubble") bubble = child.get();
    ASSERT_NE(bubble, nullptr);
    auto* messege = bubble->GetComponent<Messege>();
    for (int n = 1; n <= 5; ++n) {
        bubble->SetActive(true);
        messege->ShowMessege();
        // Stops when the bubble hides itself, or after 192 frames so that one that stays cannot
        // hang the test.
        for (int f = 0; f < 8 * 24 && bubble->ActiveInHierarchy(); ++f) {
            const rt::Rect r = rt::ObjectGuiRect(*bubble, ScreenH);
            EXPECT_FALSE(Overlap(r, face)) << "bubble " << n << " frame " << f << " " << Show(r) << " covers the face " << Show(face);
            engine->Frame();
        }
    }
}

TEST_P(DressUpLayout, NoCloudFrameCoversAControl) {
    rt::GameObject* cloud = engine->Find("Canvas/Cloud");
    ASSERT_NE(cloud, nullptr);
    auto* anim = cloud->GetComponent<rt::AnimationPlayer>();
    ASSERT_NE(anim, nullptr);
    // Started by hand so that the frames checked below are those of this animation, from its
    // beginning.
    anim->Play("Text");
    for (int f = 0; f < 24; ++f) {
        ExpectClear(*cloud, "cloud frame " + std::to_string(f));
        engine->Frame();
    }
}

TEST_P(DressUpLayout, NoPreviewFrameCoversAControlInAnyCategory) {
    auto* view = engine->Find("Canvas/Doll")->GetComponent<LoadCharacterDressup>();
    rt::GameObject* preview = engine->Find("Canvas/Preview");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(preview, nullptr);
    // The first item, the last on the strip's first page and the last of the twelve.
    for (int item : {1, 6, 12}) {
        // Picking the item sets off the preview; the 24 frames below are then checked before the
        // next pick.
        view->LoadCloths2(item);
        for (int f = 0; f < 24; ++f) {
            ExpectClear(*preview, "preview of item " + std::to_string(item) + " frame " + std::to_string(f));
            engine->Frame();
        }
    }
}

TEST_P(DressUpLayout, NoControlCoversAnother) {
    // Compares the plain rectangles of the controls, in each language, while the ScreenLayout test
    // compares hit areas in English.
    for (std::size_t a = 0; a < controls.size(); ++a)
        for (std::size_t b = a + 1; b < controls.size(); ++b)
            EXPECT_FALSE(Overlap(controls[a].rect, controls[b].rect))
                << controls[a].path << " " << Show(controls[a].rect) << " and " << controls[b].path << " "
                << Show(controls[b].rect);
}

TEST_P(DressUpLayout, TheBonusSpinSitsBesideTheItemWheelClearOfItsLabels) {
    // Beside the disc, not on it: the disc is round, so the test is against its circle.
    const rt::Rect bonus = rt::ObjectGuiRect(*engine->Find("Canvas/ItemWheel/BonusSpin"), ScreenH);
    const rt::Rect disc = rt::ObjectGuiRect(*engine->Find("Canvas/ItemWheel/Disc"), ScreenH);
    const float cx = disc.x + disc.w / 2, cy = disc.y + disc.h / 2, r = disc.w / 2;
    // The point of the button nearest to the disc's centre. Its distance is compared with the
    // radius: for a radius of 100 it must lie between 100 and 140, off the disc but no more than
    // 40 away.
    const float nx = std::clamp(cx, bonus.x, bonus.x + bonus.w), ny = std::clamp(cy, bonus.y, bonus.y + bonus.h);
    EXPECT_GT(std::hypot(nx - cx, ny - cy), r) << Show(bonus) << " on the disc " << Show(disc);
    EXPECT_LT(std::hypot(nx - cx, ny - cy), r + 40) << Show(bonus) << " far from the disc " << Show(disc);
    for (const char* label : {"Canvas/ItemWheel/Hint", "Canvas/ItemMenu/Label"}) {
        const rt::Rect l = rt::ObjectGuiRect(*engine->Find(label), ScreenH);
        EXPECT_FALSE(Overlap(bonus, l)) << label << " " << Show(l);
    }
}

TEST_P(DressUpLayout, TheAlbumPanelsControlsStayClearOfEachOtherAndTheBannerStrip) {
    rt::GameObject* panel = nullptr;
    for (const auto& child : engine->Find("Canvas")->Children())
        if (child->Name() == "AlbumPanel") panel = child.get();
    ASSERT_NE(panel, nullptr);
    // The panel is inactive at the start, so it is taken from the canvas's children and shown;
    // after that Find can reach the buttons on it by path.
    panel->SetActive(true);
    engine->Frame();
    std::vector<Named> album;
    for (const char* name : {"Prev", "Next", "Delete", "Wear", "Close", "Cover"}) {
        rt::GameObject* o = engine->Find(std::string("Canvas/AlbumPanel/") + name);
        ASSERT_NE(o, nullptr) << name;
        album.push_back({name, rt::ObjectGuiRect(*o, ScreenH)});
    }
    for (std::size_t a = 0; a < album.size(); ++a) {
        // The panel's buttons keep the same 60 pixels free for the banner as the controls of the
        // screen below it.
        EXPECT_LE(album[a].rect.y + album[a].rect.h, ScreenH - 60.f) << album[a].path << " " << Show(album[a].rect);
        for (std::size_t b = a + 1; b < album.size(); ++b)
            EXPECT_FALSE(Overlap(album[a].rect, album[b].rect))
                << album[a].path << " " << Show(album[a].rect) << " and " << album[b].path << " " << Show(album[b].rect);
    }
}

TEST_P(DressUpLayout, ControlsLeaveTheBannerStripFree) {
    // The bottom banner takes about 50 to 60 pixels of the canvas.
    for (const Named& c : controls) EXPECT_LE(c.rect.y + c.rect.h, ScreenH - 60.f) << c.path << " " << Show(c.rect);
}

TEST_P(DressUpLayout, TheRoomSignShowsBesideTheHeadAndTheTabs) {
    // Where the room backgrounds put their sign (tools/artgen/ART.md): x 318..728, y 8..66 from the top.
    const rt::Rect sign{318, 8, 410, 58};
    const rt::Rect tabs = rt::ObjectGuiRect(*engine->Find("Canvas/ItemMenu/TopCover"), ScreenH);
    EXPECT_FALSE(Overlap(sign, tabs)) << Show(tabs);
    // The doll's head: canvas rows 70 (hair above the head top) to 216 (chin), across the face and hair.
    rt::GameObject* doll = engine->Find("Canvas/Doll");
    const rt::ScreenQuad q = rt::ObjectQuad(*doll);
    const float s = q.width / 400.f;
    const float top = ScreenH - (q.center.y + q.height / 2) + 70 * s;
    // Taller than the face in the bubble test, since the hair above it counts as well: 216 - 70 =
    // 146 canvas rows, or 73 pixels at s = 0.5.
    const rt::Rect head{q.center.x - 80 * s, top, 160 * s, (216 - 70) * s};
    EXPECT_FALSE(Overlap(sign, head)) << Show(head);
}

// The wheel screen: every control, shown as it is once a girl is chosen and dressed, clear of the others, of the hint
// and of the banner strip; every label inside the canvas.
class WheelLayout : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        engine = OpenScene("Wheel", GetParam());
        ASSERT_FALSE(HasFailure());
        engine->Frame();
        // Relies on the canvas being the scene's first root. Its children are walked directly
        // because Find would not see the two buttons while they are hidden.
        rt::GameObject* canvas = engine->Roots().front().get();
        for (const auto& child : canvas->Children())
            if (child->Name() == "NextButton" || child->Name() == "ButtonReset") child->SetActive(true);
        engine->Frame();
    }
    void TearDown() override { rt::Registry::Global().ResetStatics(); }
    Named At(const std::string& path) {
        rt::GameObject* o = engine->Find(path);
        EXPECT_NE(o, nullptr) << path;
        // A missing object is reported and gives an empty rectangle, so the test goes on and names
        // the other missing paths too, instead of crashing on a null pointer.
        return {path, o ? rt::ObjectGuiRect(*o, ScreenH) : rt::Rect{}};
    }
    std::unique_ptr<rt::Engine> engine;
};

TEST_P(WheelLayout, TheHomeButtonStaysClearOfEveryControlTheHintAndTheBannerStrip) {
    const Named home = At("Canvas/Home");
    std::vector<Named> others;
    for (const char* p : {"Canvas/WheelRoot/SpinButton", "Canvas/WheelRoot/Hint", "Canvas/NextButton",
                          "Canvas/ButtonReset", "Canvas/Title", "Canvas/Labels/Label0", "Canvas/Labels/Label1",
                          "Canvas/Labels/Label2", "Canvas/Labels/Label3"})
        others.push_back(At(p));
    EXPECT_GE(home.rect.x, 0.f);
    EXPECT_GE(home.rect.y, 0.f);
    // The disc is round: its square frame reaches the corner, the disc itself does not.
    const rt::Rect disc = At("Canvas/WheelRoot/Disc").rect;
    // The same nearest-point test as for the bonus spin: the home button may enter the corner of
    // the disc's square frame as long as its closest point stays farther from the centre than the
    // radius.
    const float cx = disc.x + disc.w / 2, cy = disc.y + disc.h / 2;
    const float nx = std::clamp(cx, home.rect.x, home.rect.x + home.rect.w), ny = std::clamp(cy, home.rect.y, home.rect.y + home.rect.h);
    EXPECT_GT(std::hypot(nx - cx, ny - cy), disc.w / 2) << Show(home.rect) << " reaches the disc " << Show(disc);
    for (const Named& c : others) {
        EXPECT_FALSE(Overlap(home.rect, c.rect)) << Show(home.rect) << " covers " << c.path << " " << Show(c.rect);
        // Title, hint and labels are held to the banner limit here as well, not just the buttons.
        EXPECT_LE(c.rect.y + c.rect.h, ScreenH - 60.f) << c.path << " " << Show(c.rect);
    }
}

// Runs each test once per language the game lists, so a new language is covered without a change
// here. The language code becomes part of the test's name, for which gtest accepts letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, DressUpLayout, ::testing::ValuesIn(rt::Texts::Languages()),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(EveryLanguage, WheelLayout, ::testing::ValuesIn(rt::Texts::Languages()),
                         [](const auto& info) { return info.param; });

}  // namespace
