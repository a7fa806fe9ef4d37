// The engine as components and the app see it: time and frame rate, objects, scenes, input, the frame loop.
// The tree and lifecycle internals (attach, detach, wake, destroy) are private; the runtime's own files
// reach them through EngineInternals.h, which nothing outside platform/core includes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Overlay.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"

namespace rt {

class SceneManager;

struct EngineOptions {
    // Fixed step of 1 / target frame rate instead of measured durations.
    bool deterministic = false;
    std::uint64_t seed = 5489u;
    // Frame durations above this (a stall, a debugger stop) count as this much.
    double maxFrameSeconds = 0.25;
    // Pace frames to the target rate in Run (off for headless test runs that want speed).
    bool pace = true;
    // Content roots searched in order for scenes ("scenes/<name>.json") and clips ("anim/<name>.json").
    std::vector<std::string> contentRoots;
    // Resource roots searched in order for sprites, texts and sounds (pack, generated, hand-written).
    std::vector<std::string> resourceRoots;
};

class Engine {
public:
    // backend may be null: a headless stand-in with a 1280 x 720 screen and no pixels is used.
    explicit Engine(EngineOptions options = {}, Backend* backend = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process (the last constructed still alive), or nullptr.
    static Engine* Current();

    // Time.
    void SetTargetFrameRate(int fps);
    int TargetFrameRate() const { return targetFps; }
    // Duration of the current frame in seconds (measured and clamped, or the fixed step).
    float DeltaTime() const { return static_cast<float>(deltaTime); }
    double DeltaTimeExact() const { return deltaTime; }
    // Seconds since the first frame, summed in double precision.
    double Time() const { return timeSinceStart; }
    std::uint64_t FrameCount() const { return frameCount; }
    // Frames drawn and presented; while the game is paused (minimised, hidden) none is.
    std::uint64_t DrawnFrames() const { return drawnFrames; }
    // Pictures decoded ahead that were still waiting for their textures at the end of the last frame.
    std::size_t PicturesWaiting() const { return picturesWaiting; }
    bool Paused() const { return input.paused; }
    bool Deterministic() const { return options.deterministic; }
    Random& Rng() { return random; }

    // Objects.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // An active object by name ("RevisteBut") anywhere, or by path from a root ("Canvas/Background/MenuClose").
    GameObject* Find(std::string_view nameOrPath) const;
    // The first component of type T on an active object, in draw order, or nullptr.
    template <class T>
    T* FindComponent() const {
        T* found = nullptr;
        VisitActive([&](GameObject& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }
    // Visits active objects depth first in draw order; stop by returning false.
    void VisitActive(const std::function<bool(GameObject&)>& visit) const;
    // The topmost object under a screen point (y up) that a press there would reach, or nullptr.
    GameObject* ObjectAt(Vec2 point) const;

    // Frame loop.
    // Runs one frame through every phase.
    void Frame();
    // Runs frames until quit is requested or maxFrames (if >= 0) have run; returns the frame count run.
    std::uint64_t Run(std::int64_t maxFrames = -1);
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    // Runs OnQuit on every live component (once); the app calls it before tearing down.
    void NotifyQuit();
    // Destroys every object now, kept ones included, with their hooks; the app calls it while the
    // services the components use still exist.
    void DestroyAll();
    // Called once the render phase and the GUI pass are done (capture point), for the script player.
    void SetEndOfFrameHook(std::function<void()> hook) { endOfFrameHook = std::move(hook); }
    // Called right after input is polled, so a script can inject events.
    void SetInputHook(std::function<void(InputState&)> hook) { inputHook = std::move(hook); }

    // Called when the application pauses or resumes (after the components' OnPause), for the platform.
    void SetPauseHandler(std::function<void(bool)> handler) { pauseHandler = std::move(handler); }

    InputState& GetInput() { return input; }
    const InputState& GetInput() const { return input; }
    bool KeyDown(Key key) const { return input.keysDown.count(key) > 0; }
    Backend& GetBackend() { return *backend; }
    Resources& GetResources() { return backend->GetResources(); }
    int ScreenWidth() const { return backend->ScreenWidth(); }
    int ScreenHeight() const { return backend->ScreenHeight(); }
    SceneManager& Scenes() { return *scenes; }
    const EngineOptions& Options() const { return options; }

    // Overlays are drawn after the GUI pass, see pointer and back input before the scene and are advanced each
    // frame after the routines.
    void AddOverlay(Overlay* overlay);
    void RemoveOverlay(Overlay* overlay);

    // Live routines, for diagnostics and tests.
    std::size_t RoutineCount() const;

private:
    void HoldAudio();
    // The tree and lifecycle operations the runtime's own files use reach these through EngineInternals.
    friend class EngineInternals;
    std::uint64_t StartRoutine(Component& owner, Routine routine);
    void StopRoutine(std::uint64_t id);
    void StopRoutinesOf(const Component& owner);
    void AddRoot(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    std::unique_ptr<GameObject> NewObject(std::string name);
    void OnActiveChanged(GameObject& object);
    void OnComponentEnabledChanged(Component& component);
    void Awaken(GameObject& object);
    void ActivateComponents(GameObject& object);
    void ScheduleDestroy(GameObject& object);
    void ScheduleDestroy(Component& component);
    void DestroySceneObjects();
    static void SafeCall(Component& c, const char* hook, const std::function<void()>& fn);

    struct RoutineEntry;
    void PhaseInput();
    void PhaseFirstEnabled();
    void PhaseStep();
    void PhaseRoutines(WaitKind kind);
    void PhaseAnimate();
    void PhaseRender();
    void PhaseDestroy();
    void Resume(RoutineEntry& entry);
    void ActivateSubtree(GameObject& o, bool parentActive);
    void DestroyNow(GameObject& o);
    std::vector<Component*> ActiveComponents() const;

    EngineOptions options;
    std::unique_ptr<Backend> ownedBackend;
    Backend* backend;
    std::unique_ptr<SceneManager> scenes;
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Handle<Component>> firstEnabledQueue;
    std::vector<Handle<GameObject>> destroyQueue;
    std::vector<Handle<Component>> componentDestroyQueue;
    std::vector<std::unique_ptr<RoutineEntry>> routines;
    std::uint64_t nextRoutineId = 1;
    std::vector<Overlay*> overlays;
    InputState input;
    Random random;
    int targetFps = 60;
    double deltaTime = 1.0 / 60;
    double timeSinceStart = 0;
    std::uint64_t frameCount = 0;
    std::uint64_t drawnFrames = 0;
    std::size_t picturesWaiting = 0;
    static constexpr double UploadSecondsPerFrame = 0.006, MinUploadSecondsPerFrame = 0.001;
    // A running mean of how long frames take up to their present.
    double usualFrameSeconds = 0;
    std::uint64_t framesPaused = 0;
    bool audioHeld = false;
    bool quitRequested = false;
    bool quitNotified = false;
    bool inEndOfFramePhase = false;
    std::int64_t lastFrameStartNs = 0;
    std::function<void()> endOfFrameHook;
    std::function<void(InputState&)> inputHook;
    std::function<void(bool)> pauseHandler;
    std::unique_ptr<class EventSystem> eventSystem;
    Engine* previous = nullptr;
};

}  // namespace rt
