// Plays a script of taps, drags, keys, waits, checks and screenshots into the running engine.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Input.h"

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

private:
    struct Command {
        int line = 0;
        std::vector<std::string> words;
    };
    void OnInput(rt::InputState& input);
    void OnEndOfFrame();
    // Runs one command; returns true when it used up the current frame.
    bool Execute(const Command& c, rt::InputState& input);
    bool Check(const Command& c);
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
    bool probing = false;
    std::string probeFailure;
    bool failed = false;
    bool finished = false;
    std::string failure;
};

}  // namespace app
