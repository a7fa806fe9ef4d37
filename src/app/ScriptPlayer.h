// Plays a script of taps, drags, keys, waits, checks and screenshots into the running engine.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Math.h"

namespace rt {
class Engine;
class GameObject;
namespace desktop {
class DialogOverlay;
class TestAdsSdk;
}  // namespace desktop
}  // namespace rt

namespace app {

// The language is described in docs/SCRIPTS.md. The whole file is checked when loaded, so a bad
// line fails before the first frame. A failed check ends the run with a message
// "script line N: ..." on standard error and a non-zero exit code.
class ScriptPlayer {
public:
    explicit ScriptPlayer(rt::Engine& engine) : engine(engine) {}

    // Reads and checks the script; false with "script line N: ..." (or a file error) in error.
    bool Load(const std::string& file, std::string& error);
    bool Parse(const std::string& text, std::string& error);
    // The desktop overlays that `press` (dialog buttons) and `close-ad` reach; either may be null.
    void SetPlatform(rt::desktop::DialogOverlay* dialogs, rt::desktop::TestAdsSdk* ads) {
        this->dialogs = dialogs;
        this->ads = ads;
    }
    // Installs the engine's input and end-of-frame hooks.
    void Attach();
    bool Failed() const { return failed; }
    const std::string& Failure() const { return failure; }
    // 0 after a clean run, 1 after a failed check.
    int ExitCode() const { return failed ? 1 : 0; }
    bool Finished() const { return finished; }
    // Whether an `await` that did not hold yet sleeps a millisecond in its frame (the default), so that a
    // still screen played unpaced leaves the other threads time. A benchmark that does other work between
    // frames turns it off: the sleep would count as the game's.
    void SetAwaitNap(bool on) { awaitNap = on; }

    struct Command {
        int line = 0;
        std::vector<std::string> words;
    };
    // One command of the language: the checker reads its word counts and check, the player its run.
    struct CommandEntry {
        const char* name;
        std::size_t minWords, maxWords;  // after the name
        // "" when the words fit, else the message for "script line N: ...".
        std::string (*check)(const std::vector<std::string>& words);
        // Plays the command into this frame's input; true when it used up the frame.
        bool (ScriptPlayer::*run)(const Command& c, rt::InputState& input);
    };
    // What a check of "expect" (and "await") looks up at PATH before it looks: nothing (its second word
    // is not a path), the object if there is one, or an object that must exist.
    enum class Lookup { None, Optional, Required };
    // One check of "expect": its word count after "expect", the usage shown when the words do not fit,
    // what it looks up, and what it looks at.
    struct ExpectSpec {
        const char* what;
        std::size_t words;
        std::string usage;
        bool (*fits)(const std::vector<std::string>& words);
        Lookup lookup;
        void (ScriptPlayer::*run)(const Command& c, rt::GameObject* object);
    };
    // The one table of commands and the one table of checks.
    static const std::vector<CommandEntry>& Commands();
    static const std::vector<ExpectSpec>& Expectations();

private:
    // "" when a line's words make a known command that fits its table entry.
    static std::string Validate(const std::vector<std::string>& words);
    static const CommandEntry* FindCommand(const std::string& name);
    static const ExpectSpec* FindExpectation(const std::string& what);
    static std::string CheckExpect(const std::vector<std::string>& words);

    void OnInput(rt::InputState& input);
    void OnEndOfFrame();
    // Runs one command; returns true when it used up the current frame.
    bool Execute(const Command& c, rt::InputState& input);
    bool RunTap(const Command& c, rt::InputState& input);
    bool RunDrag(const Command& c, rt::InputState& input);
    bool RunWheel(const Command& c, rt::InputState& input);
    bool RunKey(const Command& c, rt::InputState& input);
    bool RunWait(const Command& c, rt::InputState& input);
    bool RunFrames(const Command& c, rt::InputState& input);
    bool RunScreenshot(const Command& c, rt::InputState& input);
    bool RunQuit(const Command& c, rt::InputState& input);
    bool RunFocus(const Command& c, rt::InputState& input);
    bool RunDrop(const Command& c, rt::InputState& input);
    bool RunPause(const Command& c, rt::InputState& input);
    bool RunScene(const Command& c, rt::InputState& input);
    bool RunPress(const Command& c, rt::InputState& input);
    bool RunChoose(const Command& c, rt::InputState& input);
    bool RunCloseAd(const Command& c, rt::InputState& input);
    bool RunExpect(const Command& c, rt::InputState& input);
    bool RunAwait(const Command& c, rt::InputState& input);
    // Runs the check of an expect or await line; a failure fails the run (or, while probing, is kept).
    void CheckExpectation(const Command& c);
    void ExpectActive(const Command& c, rt::GameObject* object);
    void ExpectAbsent(const Command& c, rt::GameObject* object);
    void ExpectBanner(const Command& c, rt::GameObject* object);
    void ExpectDialog(const Command& c, rt::GameObject* object);
    void ExpectLogged(const Command& c, rt::GameObject* object);
    void ExpectRequests(const Command& c, rt::GameObject* object);
    void ExpectOption(const Command& c, rt::GameObject* object);
    void ExpectText(const Command& c, rt::GameObject* object);
    void ExpectSprite(const Command& c, rt::GameObject* object);
    void ExpectPlayed(const Command& c, rt::GameObject* object);
    void ExpectEnabled(const Command& c, rt::GameObject* object);
    void ExpectInteractable(const Command& c, rt::GameObject* object);
    void ExpectValue(const Command& c, rt::GameObject* object);
    // The centre of the active object at path, or a failed run.
    bool PointerAt(const Command& c, const std::string& path, rt::Vec2& at);
    void Fail(int line, const std::string& message);
    rt::GameObject* FindAny(const std::string& path) const;
    // Presses at a point now and releases it in the next frame.
    void TapAt(rt::Vec2 at, rt::InputState& input);
    // A GUI point (origin top left) as a screen point (origin bottom left).
    rt::Vec2 FromGui(float x, float y) const;

    rt::Engine& engine;
    rt::desktop::DialogOverlay* dialogs = nullptr;
    rt::desktop::TestAdsSdk* ads = nullptr;
    std::vector<Command> commands;
    std::size_t next = 0;
    std::deque<std::vector<rt::PointerEvent>> scheduled;
    int waitFrames = 0;
    double waitSeconds = 0;
    std::string pendingScreenshot;
    int pendingScreenshotLine = 0;
    // How long `await` tries: 30 seconds at 24 frames a second.
    static constexpr int AwaitFrames = 720;
    int awaitedFrames = 0;
    bool awaitNap = true;
    bool probing = false;
    std::string probeFailure;
    bool failed = false;
    bool finished = false;
    std::string failure;
};

}  // namespace app
