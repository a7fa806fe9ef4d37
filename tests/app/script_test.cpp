// The play-script commands for focus, pause, scene changes and drags from a point.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/RegisterGame.h"
#include "app/ScriptPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/core/Scenes.h"

namespace {

// Shared by all probes, since the engine creates them from scene text and the test holds no
// pointer to pass a list through.
std::vector<std::string> events;

// Turns the engine's focus and pause callbacks into words in the shared list, so that their order
// can be compared as well as their arrival.
class FocusProbe : public rt::Component {
public:
    void OnFocus(bool focused) override { events.push_back(focused ? "focus gained" : "focus lost"); }
    void OnPause(bool paused) override { events.push_back(paused ? "pause on" : "pause off"); }
};

rt::EngineOptions Options() {
    rt::EngineOptions o;
    o.deterministic = true;
    o.pace = false;
    o.contentRoots = {DRESSUP_CONTENT_DIR};
    return o;
}

TEST(ScriptCommands, NewLinesAreCheckedLikeTheOthers) {
    struct Case {
        const char* line;
        bool ok;
    };
    // A drag begins with either a path or a point, and may end with a frame count. "drag 100 200
    // 50 0" has to be read as a point and an offset: as a path with a frame count its last word
    // would mean 0 frames, which is refused.
    const Case cases[] = {
        {"focus lost", true},          {"focus gained", true},        {"focus away", false},
        {"pause on", true},            {"pause off", true}, {"pause", false},
        {"scene Sample", true},        {"scene", false},              {"scene A B", false},
        {"drag 100 200 50 0", true},   {"drag 100 200 50 0 4", true}, {"drag 100 200 50 0 0", false},
        {"drag Canvas/Knob 50 0", true}, {"drag Canvas/Knob 50 0 3", true}, {"drag Canvas/Knob 50 x", false},
        {"drag 100 200 50", true},     // an object named "100", moved by 200, 50
        {"drag 100 200 50 0 4 9", false},
    };
    rt::Engine engine(Options());
    for (const Case& c : cases) {
        app::ScriptPlayer player(engine);
        std::string error;
        EXPECT_EQ(player.Parse(c.line, error), c.ok) << c.line << ": " << error;
        if (!c.ok) {
            // rfind with start position 0 can match only at the beginning, so this checks the
            // message's prefix.
            EXPECT_EQ(error.rfind("script line 1: ", 0), 0u) << error;
        }
    }
}

TEST(ScriptCommands, FocusAndPauseReachTheComponentsAndSceneLoadsByName) {
    app::RegisterGameTypes();
    // The type has to be known by this name before the scene text below asks for it.
    rt::Registry::Global().Register<FocusProbe>("FocusProbe");
    // The list is global and may hold entries from an earlier run in the same process.
    events.clear();
    rt::Engine engine(Options());
    ASSERT_TRUE(engine.Scenes().LoadBuildList());
    ASSERT_TRUE(engine.Scenes()
                    .LoadFromText(R"({"objects":[{"name":"Probe","components":[{"type":"FocusProbe"}]}]})", "Probe")
                    .Ok());
    // Lets the probe outlive the change to Sample, so a stray callback during that load would
    // still be recorded.
    engine.Find("Probe")->KeepAcrossLoads();
    app::ScriptPlayer player(engine);
    std::string error;
    ASSERT_TRUE(player.Parse("frames 1\nfocus lost\nfocus gained\npause on\npause off\nscene Sample\nframes 30\n", error))
        << error;
    player.Attach();
    // The script asks for 31 frames of waiting; the limit of 200 leaves room for the other
    // commands and stops a stuck script from hanging the test.
    for (int i = 0; i < 200 && !player.Finished(); ++i) engine.Frame();
    ASSERT_TRUE(player.Finished());
    EXPECT_FALSE(player.Failed()) << player.Failure();
    // The scene file is parsed on a worker thread: give it wall-clock time, not just frames.
    for (int i = 0; i < 2500 && engine.Scenes().Loading(); ++i) {
        engine.Frame();
        // With up to 2500 rounds of 2 ms this allows the worker at least five seconds, and the
        // loop ends as soon as loading does.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Comparing the whole list also catches repeated, missing or reordered callbacks.
    EXPECT_EQ(events, (std::vector<std::string>{"focus lost", "focus gained", "pause on", "pause off"}));
    EXPECT_EQ(engine.Scenes().CurrentName(), "Sample");
}

TEST(ScriptCommands, ASceneOutsideTheBuildListFailsTheRun) {
    rt::Engine engine(Options());
    ASSERT_TRUE(engine.Scenes().LoadBuildList());
    app::ScriptPlayer player(engine);
    std::string error;
    // Parsing succeeds because the line is well formed; the scene name is checked against the
    // build list when the command runs.
    ASSERT_TRUE(player.Parse("frames 1\nscene Nowhere\n", error));
    player.Attach();
    for (int i = 0; i < 10 && !player.Finished(); ++i) engine.Frame();
    EXPECT_TRUE(player.Failed());
    // The failure at run time still carries the line number in the script.
    EXPECT_EQ(player.Failure(), "script line 2: no scene \"Nowhere\" in the build list");
}

}  // namespace
