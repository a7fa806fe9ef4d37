/*
 * Runs the engine one frame at a time and compares what components saw with exact expected lists.
 * Recorder components write their hooks into a shared journal, which a fixture or test must point
 * at a living vector before objects are created and clear before that vector is used no more.
 * CoreTest covers hooks, routines, handles, finds and input on objects built in code. KeptScene
 * registers component types once and then loads scenes from JSON text and files, checking swaps,
 * fallbacks and error reports. The last test covers keys while an overlay is shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Overlay.h"
#include "platform/core/EventSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneControl.h"
#include "platform/core/Scenes.h"

namespace {

// Null means that nobody is listening, and Note then drops the line. It is a plain global, so one
// test at a time can record.
std::vector<std::string>* journal = nullptr;

// Writes every hook into the journal as "<name>.<hook>".
class Recorder : public rt::Component {
public:
    // Needed where no label is given, as in the handle test, or where a scene file sets the label
    // later through the registered field.
    Recorder() = default;
    explicit Recorder(std::string l) : label(std::move(l)) {}
    std::string label = "r";
    void Note(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstEnabled() override { Note("first"); }
    void OnStep() override { Note("step"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

// A second copy of a kept manager: destroys its own object when created.
class SelfDestroyer : public Recorder {
public:
    using Recorder::Recorder;
    // Static, so it outlives the engine and is never lowered here; a test that uses this class
    // must set it to 0 first.
    static inline int live = 0;
    void OnCreated() override {
        Note("created");
        // The copy asks for destruction from inside its own created hook, while AddComponent is
        // still running. The return keeps it from being counted or kept across loads.
        if (live > 0) {
            Object().Destroy();
            return;
        }
        ++live;
        Object().KeepAcrossLoads();
    }
};

class CoreTest : public ::testing::Test {
protected:
    // The journal is set before the engine exists, so no hook is missed. The rate of 24 fixes a
    // frame at 1/24 s, which lets tests state waits as whole frame counts.
    void SetUp() override {
        journal = &log;
        rt::EngineOptions o;
        o.deterministic = true;
        o.pace = false;
        engine = std::make_unique<rt::Engine>(o);
        engine->SetTargetFrameRate(24);
    }
    // The engine goes first, while log can still take the lines of any hooks its end sets off. The
    // pointer is cleared afterwards because log dies with the fixture.
    void TearDown() override {
        engine.reset();
        journal = nullptr;
    }
    Recorder* Add(rt::GameObject* o, const std::string& label) { return o->AddComponent<Recorder>(label); }
    // Hands over the lines and leaves the log empty, so each comparison sees just what happened
    // since the previous Take.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    std::unique_ptr<rt::Engine> engine;
};

using Lines = std::vector<std::string>;

// Created and enabled run inside AddComponent, before any frame. First waits for the next frame
// and comes just ahead of that frame's step.
TEST_F(CoreTest, HookOrderThroughCreationEnablingDisablingAndDestruction) {
    rt::GameObject* o = engine->CreateObject("A");
    Recorder* r = Add(o, "a");
    EXPECT_EQ(Take(), (Lines{"a.created", "a.enabled"}));

    engine->Frame();
    EXPECT_EQ(Take(), (Lines{"a.first", "a.step"}));
    engine->Frame();
    EXPECT_EQ(Take(), (Lines{"a.step"}));

    // The frame run while the component is disabled adds no step, so a single step appears in the
    // three lines below.
    r->SetEnabled(false);
    engine->Frame();
    r->SetEnabled(true);
    engine->Frame();
    EXPECT_EQ(Take(), (Lines{"a.disabled", "a.enabled", "a.step"})) << "first-enabled runs only once";

    o->Destroy();
    EXPECT_EQ(engine->Find("A"), nullptr) << "a destroyed object leaves finds at once";
    EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
    // Taken after Destroy but before the frame ends, when the object still exists; the frame below
    // then empties it.
    rt::Handle<Recorder> handle(r);
    engine->Frame();
    EXPECT_EQ(Take(), (Lines{"a.disabled", "a.destroyed"}));
    EXPECT_FALSE(handle);
}

// The first-enabled hook belongs to the first frame the component is enabled in, not to its
// creation. A frame that passes while it is disabled does not use it up.
TEST_F(CoreTest, ComponentDisabledBeforeItsFirstFrameStartsWhenEnabledAgain) {
    Recorder* r = Add(engine->CreateObject("A"), "a");
    r->SetEnabled(false);
    engine->Frame();
    EXPECT_EQ(Take(), (Lines{"a.created", "a.enabled", "a.disabled"}));
    r->SetEnabled(true);
    engine->Frame();
    EXPECT_EQ(Take(), (Lines{"a.enabled", "a.first", "a.step"}));
}

TEST_F(CoreTest, DeactivatingAParentDisablesTheWholeSubtreeAndReactivatingEnablesIt) {
    rt::GameObject* parent = engine->CreateObject("P");
    rt::GameObject* child = engine->CreateObject("C", parent);
    rt::GameObject* grandchild = engine->CreateObject("G", child);
    rt::GameObject* off = engine->CreateObject("Off", parent);
    // Switched off before its component is added, so that component gets no created hook yet. The
    // hook shows up only when the object is activated at the end of the test.
    off->SetActive(false);
    Add(parent, "p");
    Add(child, "c");
    Add(grandchild, "g");
    Add(off, "off");
    engine->Frame();
    Take();

    // Hooks run at once, without a frame, and from the parent downwards. The object named Off is
    // missing from the list because it was asleep already.
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"p.disabled", "c.disabled", "g.disabled"}));
    // ActiveSelf is the object's own switch and stays on; ActiveInHierarchy also depends on its
    // ancestors. That is how reactivating the parent can bring back the grandchild but not Off.
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    EXPECT_TRUE(grandchild->ActiveSelf());
    EXPECT_EQ(engine->Find("G"), nullptr);
    EXPECT_EQ(engine->Find("P/C/G"), nullptr);

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"p.enabled", "c.enabled", "g.enabled"})) << "an inactive child stays asleep";
    EXPECT_EQ(engine->Find("P/C/G"), grandchild);
    EXPECT_EQ(engine->Find("G"), grandchild);

    off->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"off.created", "off.enabled"})) << "created is deferred until first activation";
}

TEST_F(CoreTest, SecondCopyOfAKeptManagerLeavesNoTrace) {
    SelfDestroyer::live = 0;
    auto* first = engine->CreateObject("Manager")->AddComponent<SelfDestroyer>("m1");
    auto* copyObj = engine->CreateObject("Manager");
    copyObj->AddComponent<SelfDestroyer>("m2");
    // Added to an object that is already dying, so this component must get no hooks at all, not
    // even created.
    copyObj->AddComponent<Recorder>("m2sibling");
    engine->Frame();
    engine->Frame();
    const Lines lines = Take();
    for (const std::string& l : lines) {
        // The copy's creation is balanced by its destruction; nothing else of it runs.
        EXPECT_TRUE(l.rfind("m1.", 0) == 0 || l == "m2.created" || l == "m2.destroyed") << l;
    }
    EXPECT_EQ(engine->Roots().size(), 1u);
    EXPECT_EQ(engine->Find("Manager"), &first->Object());
}

class Waiter : public rt::Component {
public:
    double seconds = 0;
    std::vector<std::uint64_t> resumedAt;
    bool endOfFrame = false;
    // The duration is read when the routine runs, so seconds must be set before the routine is
    // started.
    rt::Routine Wait() {
        co_await rt::Seconds(seconds);
        resumedAt.push_back(Object().GetEngine().FrameCount());
    }
    rt::Routine Twice() {
        resumedAt.push_back(Object().GetEngine().FrameCount());
        co_await rt::NextFrame();
        resumedAt.push_back(Object().GetEngine().FrameCount());
        co_await rt::Seconds(0.5);
        resumedAt.push_back(Object().GetEngine().FrameCount());
    }
};

TEST_F(CoreTest, SecondsWaitsCountFrameDurationsAfterTheStartFrame) {
    // At 24 fps: 0.5 s is 12 frames exactly, 2.0 s is 48, 0.1 s (2.4 frames) rounds up to 3.
    struct Case {
        double seconds;
        std::uint64_t frames;
    };
    // A wait of zero still resumes one frame later, never in the frame that began it, and a wait
    // of exactly one frame must not be rounded up to two.
    for (const Case c : {Case{0.5, 12}, Case{2.0, 48}, Case{0.1, 3}, Case{0.0, 1}, Case{1.0 / 24, 1}}) {
        auto* w = engine->CreateObject("W")->AddComponent<Waiter>();
        w->seconds = c.seconds;
        // Lets the new component have its first frame before the starting number is taken.
        engine->Frame();
        const std::uint64_t start = engine->FrameCount();
        w->StartRoutine(w->Wait());
        // Sixty frames exceed the longest case of 48. Running on also shows that the routine
        // resumes once only.
        for (int i = 0; i < 60; ++i) engine->Frame();
        ASSERT_EQ(w->resumedAt.size(), 1u) << c.seconds;
        EXPECT_EQ(w->resumedAt[0] - start, c.frames) << c.seconds << " s";
        // The extra frame completes the destruction, so the next case begins without this object.
        w->Object().Destroy();
        engine->Frame();
    }
}

TEST_F(CoreTest, RoutineFirstStepRunsAtOnceAndSeveralRunOnOneComponent) {
    auto* w = engine->CreateObject("W")->AddComponent<Waiter>();
    engine->Frame();
    const std::uint64_t f = engine->FrameCount();
    w->StartRoutine(w->Twice());
    ASSERT_EQ(w->resumedAt.size(), 1u);
    EXPECT_EQ(w->resumedAt[0], f);
    w->seconds = 0.25;
    w->StartRoutine(w->Wait());
    EXPECT_EQ(engine->RoutineCount(), 2u);
    for (int i = 0; i < 20; ++i) engine->Frame();
    // The entries of both routines mix in one vector. Twice runs at f, at f + 1, and 12 frames
    // later at f + 13; the 0.25 s wait started at f takes 6 frames and lands between them at f +
    // 6.
    EXPECT_EQ(w->resumedAt, (std::vector<std::uint64_t>{f, f + 1, f + 6, f + 13}));
    EXPECT_EQ(engine->RoutineCount(), 0u);
}

// The drawing hooks use order without a null check, so it must be set before the first frame is
// run.
class EndOfFrameProbe : public rt::Component {
public:
    std::vector<std::string>* order = nullptr;
    void OnDraw(rt::Renderer&) override { order->push_back("render"); }
    void OnGui(rt::Canvas&) override { order->push_back("gui"); }
    rt::Routine AtEnd() {
        order->push_back("start");
        co_await rt::EndOfFrame();
        order->push_back("end-of-frame");
        co_await rt::EndOfFrame();
        order->push_back("end-of-next-frame");
    }
};

// The first entry is written by StartRoutine, before any frame. The second wait begins at the end
// of a frame and must last until the end of the next one, not resume again in the same one.
TEST_F(CoreTest, EndOfFrameResumesAfterRenderingAndTheGuiPass) {
    std::vector<std::string> order;
    auto* p = engine->CreateObject("P")->AddComponent<EndOfFrameProbe>();
    p->order = &order;
    p->StartRoutine(p->AtEnd());
    engine->Frame();
    engine->Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"start", "render", "gui", "end-of-frame", "render", "gui",
                                               "end-of-next-frame"}));
}

TEST_F(CoreTest, RoutineEndsWhenItsObjectIsDeactivatedAndDoesNotComeBack) {
    rt::GameObject* parent = engine->CreateObject("P");
    auto* w = engine->CreateObject("W", parent)->AddComponent<Waiter>();
    w->seconds = 0.5;
    w->StartRoutine(w->Wait());
    engine->Frame();
    // It is the parent that is switched off, not the routine's own object, and the routine count
    // drops at once without a frame.
    parent->SetActive(false);
    EXPECT_EQ(engine->RoutineCount(), 0u);
    parent->SetActive(true);
    // Thirty frames are well past the 12 that the wait would have taken, so a routine that had
    // only been paused would show up.
    for (int i = 0; i < 30; ++i) engine->Frame();
    EXPECT_TRUE(w->resumedAt.empty());
}

class SelfHider : public rt::Component {
public:
    int stepsAfterHide = 0;
    rt::Routine Hide() {
        co_await rt::NextFrame();
        Object().SetActive(false);  // ends this very routine at its next wait
        ++stepsAfterHide;
        co_await rt::NextFrame();
        ++stepsAfterHide;
    }
};

// The count of 1 shows both halves of the rule: the code after SetActive runs up to the next wait,
// and nothing after that wait runs.
TEST_F(CoreTest, RoutineThatDeactivatesItsOwnObjectFinishesItsStepAndStops) {
    auto* h = engine->CreateObject("H")->AddComponent<SelfHider>();
    h->StartRoutine(h->Hide());
    for (int i = 0; i < 5; ++i) engine->Frame();
    EXPECT_EQ(h->stepsAfterHide, 1);
    EXPECT_EQ(engine->RoutineCount(), 0u);
}

TEST_F(CoreTest, HandlesEmptyOnceTheTargetIsDestroyedWithItsSubtree) {
    rt::GameObject* p = engine->CreateObject("P");
    rt::GameObject* c = engine->CreateObject("C", p);
    rt::Handle<rt::GameObject> hp(p), hc(c);
    // Held through the base type, so the test also covers a handle that does not know the exact
    // class of its component.
    rt::Handle<rt::Component> comp(c->AddComponent<Recorder>());
    p->Destroy();
    EXPECT_TRUE(hp) << "memory lives until the end of the frame";
    engine->Frame();
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(comp);
    EXPECT_TRUE(engine->Roots().empty());
}

// A recorder whose hooks can also act on the tree.
class Actor : public Recorder {
public:
    using Recorder::Recorder;
    // Both may be left empty. They run after the base class has written its line, so whatever they
    // cause appears later in the journal than the hook itself.
    std::function<void(Actor&)> onDisabled, onDestroyed;
    void OnDisabled() override {
        Recorder::OnDisabled();
        if (onDisabled) onDisabled(*this);
    }
    void OnDestroyed() override {
        Recorder::OnDestroyed();
        if (onDestroyed) onDestroyed(*this);
    }
};

TEST_F(CoreTest, DestroyHookThatAddsAComponentToItsOwnObject) {
    rt::GameObject* o = engine->CreateObject("A");
    auto* a = o->AddComponent<Actor>("a");
    // The object is past saving here: its component is already being destroyed when it asks for
    // another one.
    a->onDestroyed = [](Actor& self) { self.Object().AddComponent<Recorder>("late"); };
    engine->Frame();
    Take();
    o->Destroy();
    engine->Frame();
    EXPECT_EQ(Take(), (Lines{"a.disabled", "a.destroyed"})) << "a component added while dying is never created";
    EXPECT_TRUE(engine->Roots().empty());
}

TEST_F(CoreTest, HookThatMovesAChildOutOfADyingTreeMovesNothing) {
    // Both ways of dying: at the end of the frame, and at once (scene swaps, shutdown).
    for (bool atOnce : {false, true}) {
        rt::GameObject* keep = engine->CreateObject("Keep");
        rt::GameObject* tree = engine->CreateObject("Tree");
        auto* root = tree->AddComponent<Actor>("root");
        rt::GameObject* first = engine->CreateObject("First", tree);
        Add(first, "first");
        Add(engine->CreateObject("Second", tree), "second");
        // The disabled hook runs while the tree is dying and tries to move First to a living
        // parent. The move must be refused, or First would escape the destruction that was asked
        // for.
        root->onDisabled = [first, keep](Actor&) { first->SetParent(keep); };
        engine->Frame();
        Take();
        if (atOnce) {
            engine->DestroyAll();
        } else {
            tree->Destroy();
            engine->Frame();
        }
        const Lines lines = Take();
        // Looks for the lines anywhere in the journal, since the order of destruction is not what
        // this test is about.
        for (const char* hook : {"root.destroyed", "first.destroyed", "second.destroyed"})
            EXPECT_NE(std::find(lines.begin(), lines.end(), hook), lines.end()) << hook << ", at once " << atOnce;
        // DestroyAll takes Keep as well, so it is only there to inspect, and left to clean up,
        // when the tree died at the end of a frame.
        if (!atOnce) {
            ASSERT_EQ(engine->Roots().size(), 1u);
            EXPECT_EQ(keep->ChildCount(), 0);
            keep->Destroy();
            engine->Frame();
        }
        EXPECT_TRUE(engine->Roots().empty());
        Take();
    }
}

TEST_F(CoreTest, DisabledHookThatReactivatesItsObjectLeavesEveryComponentEnabled) {
    rt::GameObject* o = engine->CreateObject("A");
    auto* a = o->AddComponent<Actor>("a");
    Add(o, "b");
    rt::GameObject* child = engine->CreateObject("C", o);
    Add(child, "c");
    bool bounce = true;
    a->onDisabled = [&bounce](Actor& self) {
        // The exchange lets the hook react once. Without it the second SetActive(false) below
        // would be undone as well.
        if (std::exchange(bounce, false)) self.Object().SetActive(true);
    };
    engine->Frame();
    Take();

    o->SetActive(false);
    // The hook of a runs first and switches the object back on, which ends the outer deactivation.
    // Neither b nor c was disabled yet, so they must get no hooks, neither a disabled nor an
    // unpaired enabled.
    EXPECT_EQ(Take(), (Lines{"a.disabled", "a.enabled"}));
    EXPECT_TRUE(o->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveInHierarchy());

    o->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"a.disabled", "b.disabled", "c.disabled"})) << "enabled and disabled hooks stay paired";
}

// A tap target whose click handler throws, as a game listener may.
class ThrowingTarget : public rt::Component, public rt::HitTarget, public rt::PointerHandler {
public:
    int clicks = 0;
    bool IsHitTarget() const override { return true; }
    void OnPointerClick(const rt::PointerEventData&) override {
        // Counted before the throw, so the test can tell that a click arrived although its handler
        // failed.
        ++clicks;
        // An int, not a std::exception, so a catch for standard exceptions alone would let it
        // through.
        throw 42;
    }
};

TEST_F(CoreTest, ThrowingClickHandlerIsLoggedAndTheFrameGoesOn) {
    rt::GameObject* o = engine->CreateObject("Target");
    // The same point the taps below use, so that they land on the target.
    o->SetPosition({640, 360, 0});
    auto* target = o->AddComponent<ThrowingTarget>();
    Add(o, "t");
    bool tap = false;
    engine->SetInputHook([&tap](rt::InputState& in) {
        // The hook is called in each frame; the exchange makes only the frame after tap was set
        // carry the taps.
        if (!std::exchange(tap, false)) return;
        for (int k = 0; k < 2; ++k) {
            in.pointer.push_back({rt::PointerEvent::Type::Down, {640, 360}});
            in.pointer.push_back({rt::PointerEvent::Type::Up, {640, 360}});
        }
    });
    engine->Frame();
    Take();
    tap = true;
    EXPECT_NO_THROW(engine->Frame());
    EXPECT_EQ(target->clicks, 2) << "the second tap of the frame is still delivered";
    EXPECT_EQ(Take(), (Lines{"t.step"})) << "the rest of the frame ran";
}

// Find takes a bare name or a path from the root and skips inactive objects. FindChild looks below
// one parent and does not skip them, and an index past the last child gives null.
TEST_F(CoreTest, FindsByNameAndPathAmongActiveObjectsAndChildrenByIndex) {
    rt::GameObject* canvas = engine->CreateObject("Canvas");
    rt::GameObject* bg = engine->CreateObject("Background", canvas);
    rt::GameObject* menu = engine->CreateObject("MenuClose", bg);
    rt::GameObject* second = engine->CreateObject("Second", bg);
    EXPECT_EQ(engine->Find("Canvas/Background/MenuClose"), menu);
    EXPECT_EQ(engine->Find("MenuClose"), menu);
    EXPECT_EQ(engine->Find("Canvas/Nothing"), nullptr);
    EXPECT_EQ(bg->ChildCount(), 2);
    EXPECT_EQ(bg->Child(1), second);
    EXPECT_EQ(bg->Child(2), nullptr);
    EXPECT_EQ(menu->Parent(), bg);
    menu->SetActive(false);
    EXPECT_EQ(engine->Find("MenuClose"), nullptr);
    EXPECT_EQ(bg->FindChild("MenuClose"), menu) << "children are reached whatever their state";
}

TEST_F(CoreTest, RotationIsReportedInZeroTo360AndPositionsFollowParents) {
    rt::GameObject* disc = engine->CreateObject("Disc");
    disc->Rotate(-1);
    EXPECT_FLOAT_EQ(disc->Rotation(), 359.f);
    disc->Rotate(1);
    EXPECT_FLOAT_EQ(disc->Rotation(), 0.f);
    // From 0, 725 degrees are two full turns of 360 and 5 more.
    disc->Rotate(725);
    EXPECT_FLOAT_EQ(disc->Rotation(), 5.f);
    rt::GameObject* parent = engine->CreateObject("P");
    parent->SetLocalPosition({100, 50, 0});
    rt::GameObject* child = engine->CreateObject("C", parent);
    child->SetLocalPosition({10, 0, 0});
    EXPECT_FLOAT_EQ(child->Position().x, 110.f);
    // SetPosition takes a world position. With the parent at 100, 50, reaching 0, 0 needs the
    // local position -100, -50.
    child->SetPosition({0, 0, 7});
    EXPECT_FLOAT_EQ(child->LocalPosition().x, -100.f);
    EXPECT_FLOAT_EQ(child->LocalPosition().y, -50.f);
}

class Binder : public rt::Component {
public:
    rt::EventBindings onClick;
    int hits = 0;
    // Adds up the arguments, so the total shows which bindings fired and with what value.
    void Hit(int n) { hits += n; }
};

class KeptScene : public ::testing::Test {
protected:
    // The registry is global and outlives a single test, so types are registered once for the
    // suite. The strings given here are the names the JSON below has to use.
    static void SetUpTestSuite() {
        rt::RegisterRuntimeTypes();
        rt::Registry::Global().Register<Recorder>("Recorder").Field("label", &Recorder::label);
        rt::Registry::Global().Register<Binder>("Binder").Field("onClick", &Binder::onClick).Op("Hit", &Binder::Hit);
    }
    // A failed assert leaves the test early; the journal must never outlive its vector.
    void TearDown() override { journal = nullptr; }
};

TEST_F(KeptScene, KeptObjectsSurviveAnAsynchronousLoadWhileTheRestAreDestroyedWithHooks) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("core-test-scenes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "scenes" / "Next.json")
        << R"({"objects":[{"name":"Fresh","components":[{"type":"Recorder","label":"fresh"}]}]})";
    // Declared before the engine and so destroyed after it, which leaves the journal a living
    // vector for hooks that run while the engine shuts down.
    std::vector<std::string> lines;
    journal = &lines;
    rt::EngineOptions o;
    o.deterministic = true;
    o.pace = false;
    o.contentRoots = {root.string()};
    rt::Engine engine(o);
    const auto report = engine.Scenes().LoadFromText(
        R"({"objects":[{"name":"Stay","components":[{"type":"Recorder","label":"stay"}]},
                        {"name":"Go","components":[{"type":"Recorder","label":"go"}]}]})",
        "first");
    ASSERT_TRUE(report.Ok()) << report.ToString();
    // Only Stay is marked, so Go serves as the counterexample that the load must destroy.
    engine.Find("Stay")->KeepAcrossLoads();
    engine.Frame();
    lines.clear();

    engine.Scenes().SetBuildList({"First", "Next"});
    // Index 1 of the build list is Next. First needs no file, because it is never loaded from
    // disk.
    ASSERT_TRUE(engine.Scenes().LoadScene(1));
    EXPECT_NE(engine.Find("Go"), nullptr) << "the old scene stays until the load completes";
    // The file is parsed on a worker thread: give it wall-clock time, not just frames.
    for (int i = 0; i < 5000 && engine.Scenes().Loading(); ++i) {
        engine.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(engine.Scenes().Loading());
    EXPECT_EQ(engine.Scenes().CurrentName(), "Next");
    EXPECT_NE(engine.Find("Stay"), nullptr);
    EXPECT_NE(engine.Find("Fresh"), nullptr);
    EXPECT_EQ(engine.Find("Go"), nullptr);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "go.destroyed"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "stay.destroyed"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "stay.disabled"), lines.end());
    // An unknown name and an index outside the build list are refused by the return value.
    EXPECT_FALSE(engine.Scenes().LoadScene("NoSuchScene"));
    EXPECT_FALSE(engine.Scenes().LoadScene(7));
    std::filesystem::remove_all(root);
}

// Replays must not depend on the worker's speed: a deterministic run swaps at the end of the
// frame that asked, a paced run whenever the worker is done.
TEST_F(KeptScene, ADeterministicRunSwapsTheSceneAtTheEndOfTheFrameThatAskedForIt) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("core-test-swap-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "scenes" / "Next.json") << R"({"objects":[{"name":"Fresh"}]})";
    for (bool deterministic : {true, false}) {
        rt::EngineOptions o;
        o.deterministic = deterministic;
        o.pace = false;
        o.contentRoots = {root.string()};
        rt::Engine engine(o);
        ASSERT_TRUE(engine.Scenes().LoadFromText(R"({"objects":[{"name":"Old"}]})", "first").Ok());
        engine.Frame();
        engine.Scenes().SetBuildList({"First", "Next"});
        ASSERT_TRUE(engine.Scenes().LoadScene(1));
        engine.Frame();
        // Only the deterministic run promises the new scene after a single frame. The other one
        // may or may not be done by now, so it is checked after the waiting loop.
        if (deterministic) {
            EXPECT_FALSE(engine.Scenes().Loading());
            EXPECT_EQ(engine.Scenes().CurrentName(), "Next");
            EXPECT_NE(engine.Find("Fresh"), nullptr);
        }
        for (int i = 0; i < 5000 && engine.Scenes().Loading(); ++i) {
            engine.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(engine.Scenes().CurrentName(), "Next") << "deterministic " << deterministic;
    }
    std::filesystem::remove_all(root);
}

// A pack's scene that does not parse gives way to the next root's (the built-in one), logged; a pack's scene with
// errors of its own still plays, as any scene does.
TEST_F(KeptScene, APacksSceneThatDoesNotParseGivesWayToTheBuiltInOne) {
    const std::filesystem::path base = std::filesystem::temp_directory_path() / ("core-test-pack-" + std::to_string(::getpid()));
    const std::filesystem::path pack = base / "pack", builtIn = base / "built-in";
    std::filesystem::create_directories(pack / "scenes");
    std::filesystem::create_directories(builtIn / "scenes");
    for (const char* name : {"Cut", "NoObjects", "Own"})
        std::ofstream(builtIn / "scenes" / (std::string(name) + ".json")) << R"({"objects":[{"name":"BuiltIn"}]})";
    // Three kinds of pack scene: Cut stops in the middle of a string, NoObjects is valid JSON
    // whose objects is not a list, and Own is well formed but names an unknown component type. The
    // first two must fall back, the third must not.
    std::ofstream(pack / "scenes" / "Cut.json") << R"({"objects":[{"name":"Pa)";
    std::ofstream(pack / "scenes" / "NoObjects.json") << R"({"objects":5})";
    std::ofstream(pack / "scenes" / "Own.json") << R"({"objects":[{"name":"Pack","components":[{"type":"NoSuch"}]}]})";
    const struct {
        const char* scene;
        bool async;
        const char* root;  // the object the scene played
        int fallbacks;     // lines logged for it
    } cases[] = {{"Cut", false, "BuiltIn", 1},      {"Cut", true, "BuiltIn", 1}, {"NoObjects", false, "BuiltIn", 1},
                 {"NoObjects", true, "BuiltIn", 1}, {"Own", false, "Pack", 0},   {"Own", true, "Pack", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.async ? " loaded later" : " loaded at once"));
        rt::EngineOptions o;
        o.deterministic = true;
        o.pace = false;
        // The order matters: the pack is searched first and the built-in root is what it falls
        // back to.
        o.contentRoots = {pack.string(), builtIn.string()};
        rt::Engine engine(o);
        engine.Scenes().SetBuildList({"Cut", "NoObjects", "Own"});
        rt::Log::StartCapture();
        if (c.async) {
            ASSERT_TRUE(engine.Scenes().LoadScene(c.scene));
            // One frame is enough because a deterministic run swaps scenes at the end of the frame
            // that asked.
            engine.Frame();
        } else {
            engine.Scenes().LoadNow(c.scene);
        }
        const auto lines = rt::Log::StopCapture();
        EXPECT_NE(engine.Find(c.root), nullptr);
        int fallbacks = 0;
        for (const auto& l : lines)
            if (l.line.find("scene file " + (pack / "scenes" / c.scene).string() + ".json cannot be played (") == 0) ++fallbacks;
        EXPECT_EQ(fallbacks, c.fallbacks);
    }
    std::filesystem::remove_all(base);
}

TEST_F(KeptScene, SceneFileErrorsAreNamedPreciselyAndTheRestLoads) {
    rt::EngineOptions o;
    o.deterministic = true;
    rt::Engine engine(o);
    // One scene with many mistakes, mixed with good parts: an unknown key, a label of the wrong
    // type, a misspelt field, an unknown component and three bad bindings. The load must report
    // them and still build the rest.
    const auto report = engine.Scenes().LoadFromText(R"({"objects":[
        {"name":"Canvas","children":[
            {"name":"Good","components":[{"type":"Recorder","label":"ok"}]},
            {"name":"Bad","colour":3,"components":[
                {"type":"Recorder","label":5,"lable":"x"},
                {"type":"NoSuchType"},
                {"type":"SceneControl"}]},
            {"name":"Btn","components":[{"type":"Binder","onClick":[
                {"target":"Canvas/Btn","component":"Binder","op":"Hit","arg":2},
                {"target":"Canvas/Nope","op":"SetActive","arg":true},
                {"target":"Canvas/Good","component":"Binder","op":"Hit","arg":1},
                {"target":"Canvas/Btn","component":"Binder","op":"Hit","arg":"two"},
                {"target":"Canvas/Good","op":"SetActive","arg":false}]}]}
        ]}]})",
                                                     "broken");
    std::vector<std::string> got;
    for (const auto& e : report.errors) got.push_back(e.objectPath + "|" + e.component + "|" + e.field);
    // The unknown type is listed ahead of the Recorder's fields although it stands later in the
    // text. The three bad bindings share one entry for onClick; the report text tells them apart
    // by their index from 0.
    EXPECT_EQ(got, (std::vector<std::string>{"Canvas/Bad||colour", "Canvas/Bad|NoSuchType|",
                                             "Canvas/Bad|Recorder|label", "Canvas/Bad|Recorder|lable",
                                             "Canvas/Btn|Binder|onClick"}))
        << report.ToString();
    const std::string text = report.ToString();
    EXPECT_NE(text.find("binding 1: no object at \"Canvas/Nope\""), std::string::npos) << text;
    EXPECT_NE(text.find("binding 2: object \"Canvas/Good\" has no Binder"), std::string::npos) << text;
    EXPECT_NE(text.find("binding 3: operation \"Hit\" takes an integer"), std::string::npos) << text;
    for (const auto& e : report.errors) EXPECT_EQ(e.file, "scenes/broken.json");
    ASSERT_NE(engine.Find("Canvas/Good"), nullptr);
    EXPECT_EQ(engine.Find("Canvas/Good")->GetComponent<Recorder>()->label, "ok");
    EXPECT_NE(engine.Find("Canvas/Bad")->GetComponent<rt::SceneControl>(), nullptr);
    auto* binder = engine.Find("Canvas/Btn")->GetComponent<Binder>();
    // Bindings 0 and 4 are the two that remain.
    ASSERT_EQ(binder->onClick.All().size(), 2u) << "the good bindings still load";
    // Runs both remaining bindings: Hit adds 2, and SetActive switches Good off, which is why Find
    // no longer returns it. The checks that need Good active must therefore come before this call.
    binder->onClick.Invoke();
    EXPECT_EQ(binder->hits, 2);
    EXPECT_EQ(engine.Find("Canvas/Good"), nullptr) << "object operations bind the same way";
}

TEST_F(KeptScene, TemplateNodesRepeatAStructureWithSubstitutedNamesAndSteps) {
    rt::EngineOptions o;
    o.deterministic = true;
    rt::Engine engine(o);
    const auto report = engine.Scenes().LoadFromText(R"({"objects":[{"name":"Grid","children":[
        {"name":"Item${i+1}","position":[10,100],"repeat":{"count":6,"columns":3,"step":[50,0],"rowStep":[0,-40]},
         "components":[{"type":"Recorder","label":"item${i}"}]}]}]})",
                                                     "grid");
    ASSERT_TRUE(report.Ok()) << report.ToString();
    rt::GameObject* grid = engine.Find("Grid");
    ASSERT_EQ(grid->ChildCount(), 6);
    EXPECT_EQ(grid->Child(0)->Name(), "Item1");
    EXPECT_EQ(grid->Child(5)->Name(), "Item6");
    EXPECT_EQ(grid->Child(4)->GetComponent<Recorder>()->label, "item4");
    // Index 4 with three columns is column 1, row 1. So x is 10 + 1 * 50 = 60 and y is 100 + 1 *
    // -40 = 60.
    EXPECT_FLOAT_EQ(grid->Child(4)->LocalPosition().x, 60.f);
    EXPECT_FLOAT_EQ(grid->Child(4)->LocalPosition().y, 60.f);
}

TEST_F(KeptScene, CountsAndArgumentsThatDoNotFitAnIntAreRefusedNotWrapped) {
    rt::EngineOptions o;
    o.deterministic = true;
    rt::Engine engine(o);
    // The repeat may be a bare number or an object with a count, and both forms are tried.
    // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, so one child would appear where
    // none is allowed.
    for (const char* repeat : {"1e20", "-1", "2.5", "{\"count\":4294967297}", "{\"count\":1e300}"}) {
        const auto report = engine.Scenes().LoadFromText(
            std::string(R"({"objects":[{"name":"Grid","children":[{"name":"Item${i}","repeat":)") + repeat + "}]}]}",
            "counts");
        ASSERT_EQ(report.errors.size(), 1u) << repeat;
        EXPECT_EQ(report.errors[0].field, "repeat") << repeat;
        EXPECT_EQ(engine.Find("Grid")->ChildCount(), 0) << repeat;
    }
    // A column count that does not fit is treated differently from a bad count: the load succeeds
    // and all three children are made.
    const auto wide = engine.Scenes().LoadFromText(
        R"({"objects":[{"name":"Grid","children":[{"name":"Item${i}","repeat":{"count":3,"columns":1e20}}]}]})", "wide");
    EXPECT_TRUE(wide.Ok()) << wide.ToString();
    EXPECT_EQ(engine.Find("Grid")->ChildCount(), 3) << "columns that do not fit mean one row";

    // 4294967298 would wrap to 2, a believable argument, so it must be refused. 2147483647 is the
    // largest 32-bit int and must still be accepted, which leaves one binding.
    const auto report = engine.Scenes().LoadFromText(R"({"objects":[{"name":"Canvas","children":[
        {"name":"Btn","components":[{"type":"Binder","onClick":[
            {"target":"Canvas/Btn","component":"Binder","op":"Hit","arg":4294967298},
            {"target":"Canvas/Btn","component":"Binder","op":"Hit","arg":2147483647}]}]}]}]})",
                                                     "args");
    EXPECT_NE(report.ToString().find("binding 0: operation \"Hit\" takes an integer"), std::string::npos)
        << report.ToString();
    EXPECT_EQ(engine.Find("Canvas/Btn")->GetComponent<Binder>()->onClick.All().size(), 1u);
}

// A dialog on screen takes back, home and menu alike: none of them reaches the scene behind it.
TEST(Keys, HomeAndMenuGoToTheDialogOnScreenAsBackDoes) {
    struct Dialog : rt::Overlay {
        bool shown = true;
        int backs = 0;
        bool Visible() const override { return shown; }
        void Draw(rt::Canvas&) override {}
        bool OnPointerDown(float, float) override { return shown; }
        bool OnPointerUp(float, float) override { return shown; }
        // Closes the dialog with the first key it gets. Returning true reports the key as used,
        // and from then on Visible is false.
        bool OnBack() override {
            ++backs;
            shown = false;
            return true;
        }
    };
    // Asks for the keys in its step, as a component of a game scene would, and keeps the ones it
    // was allowed to see.
    struct Listener : rt::Component {
        std::vector<rt::Key> heard;
        void OnStep() override {
            for (rt::Key k : {rt::Key::Back, rt::Key::Home, rt::Key::Menu})
                if (Object().GetEngine().KeyDown(k)) heard.push_back(k);
        }
    };
    for (rt::Key key : {rt::Key::Back, rt::Key::Home, rt::Key::Menu}) {
        rt::EngineOptions o;
        o.deterministic = true;
        o.pace = false;
        rt::Engine engine(o);
        Dialog dialog;
        engine.AddOverlay(&dialog);
        auto* listener = engine.CreateObject("Scene")->AddComponent<Listener>();
        engine.Frame();
        // The hook stays in place and presses the key in each frame that follows: the first press
        // closes the dialog, the second finds no dialog and reaches the scene.
        engine.SetInputHook([key](rt::InputState& in) { in.keysDown.insert(key); });
        engine.Frame();
        EXPECT_EQ(dialog.backs, 1) << static_cast<int>(key);
        EXPECT_TRUE(listener->heard.empty()) << "the scene behind the dialog hears nothing";
        engine.Frame();
        EXPECT_EQ(listener->heard, std::vector<rt::Key>{key}) << "with no dialog the scene hears the key";
        engine.SetInputHook(nullptr);
        // The dialog is declared after the engine and so is destroyed before it. Removing it here
        // keeps the engine from holding a pointer to a dead overlay.
        engine.RemoveOverlay(&dialog);
    }
}

}  // namespace
