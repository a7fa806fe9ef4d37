#include "platform/web/WebMain.h"

#include <emscripten.h>
#include <emscripten/threading.h>

#include <cerrno>
#include <condition_variable>
#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Texts.h"
#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/TaskThread.h"

namespace rt::web {
namespace {

// Copies of the data folder into the database, asked for by number; a copy started after request n
// holds every write made before it, so finishing it answers n and all earlier requests.
struct Persistence {
    std::mutex mutex;
    std::condition_variable changed;
    std::uint64_t asked = 0;
    std::uint64_t answered = 0;
    int error = 0;  // of the last copy
};

Persistence& State() {
    static Persistence state;
    return state;
}

int Persist(const std::string& folder) {
    Persistence& s = State();
    std::uint64_t number = 0;
    {
        std::lock_guard lock(s.mutex);
        number = ++s.asked;
    }
    MAIN_THREAD_ASYNC_EM_ASM({ Module.dressupPersist($0); }, static_cast<double>(number));
    // The page's own thread cannot wait for the browser: its writes are kept by the copy it asked for,
    // which finishes once this frame has ended.
    if (emscripten_is_main_runtime_thread()) return 0;
    std::unique_lock lock(State().mutex);
    s.changed.wait(lock, [&] { return s.answered >= number; });
    if (s.error != 0) Log::Error("data folder " + folder + ": the browser did not keep the files");
    return s.error;
}

// Whether a copy into the database asked for has not been answered yet.
bool CopyPending() {
    Persistence& s = State();
    std::lock_guard lock(s.mutex);
    return s.answered < s.asked;
}

struct Loop {
    Engine* engine = nullptr;
    // How long the newest engine frames took, in milliseconds (a ring), for the benchmark.
    static constexpr int Kept = 4096;  // the busy session's 1230 frames and more
    double frameMs[Kept] = {};
    // And from the start of the frame before to the start of each: the page's own pace, which stretches when
    // the browser's drawing of the frames before falls behind.
    double intervalMs[Kept] = {};
    double lastStart = -1;
    std::int64_t maxFrames = -1;
    std::int64_t ran = 0;
    std::vector<std::function<int()>> quitSteps;
    std::size_t quitStep = 0;  // the next one to run
    std::function<void()> finish;
    std::function<void()> soundCameOn;
    std::function<bool(const std::string&)> fileBroughtIn;
    double quitAt = -1;  // when the quit began, in the page's milliseconds
    int code = 0;
    std::uint64_t textsSpoken = ~std::uint64_t{0};  // the language tables' generation the page was told of
};

constexpr double QuitWaitMs = 10000;

Loop& TheLoop() {
    static Loop loop;
    return loop;
}

void Step(void*) {
    Loop& loop = TheLoop();
    if (!loop.engine->QuitRequested() && (loop.maxFrames < 0 || loop.ran < loop.maxFrames)) {
        // The browser starts sound at the first gesture; what played silently until then catches up.
        if (loop.soundCameOn && EM_ASM_INT({ return Module.dressupSoundCameOn ? Module.dressupSoundCameOn() : 0; }))
            loop.soundCameOn();
        const double start = emscripten_get_now();
        loop.engine->Frame();
        loop.frameMs[loop.ran % Loop::Kept] = emscripten_get_now() - start;
        loop.intervalMs[loop.ran % Loop::Kept] = loop.lastStart < 0 ? 0 : start - loop.lastStart;
        loop.lastStart = start;
        if (loop.ran == 0) EM_ASM({ Module.dressupFirstFrame = performance.now(); });
        // The page's own words (its goodbye, its buttons) follow the language the game speaks.
        if (Texts::Generation() != loop.textsSpoken) {
            loop.textsSpoken = Texts::Generation();
            EM_ASM({ if (Module.dressupSpeak) Module.dressupSpeak(UTF8ToString($0)); }, Texts::Language().c_str());
        }
        ++loop.ran;
        return;
    }
    // The quit asks for the last saves (the girls, the preferences); the workers writing them need this thread
    // between frames for their file calls and their copies into the database. So the loop goes on without
    // frames while they write (ten seconds at most), each step of the quit once the writes before it are
    // done, as the desktop's quit waits for them (a later write overtaking an earlier one would leave the
    // earlier text on disk), and only then are the workers joined.
    if (loop.quitAt < 0) loop.quitAt = emscripten_get_now();
    const bool busy = desktop::TaskThread::AnyBusy() || CopyPending();
    const bool late = emscripten_get_now() - loop.quitAt >= QuitWaitMs;
    if (busy && !late) return;
    // Past the ten seconds the steps left still run: a save written late beats one never written.
    if (loop.quitStep < loop.quitSteps.size()) {
        loop.code = loop.quitSteps[loop.quitStep++]();
        return;
    }
    emscripten_cancel_main_loop();
    if (busy) {
        // Joining a worker that still waits for this thread would hang the page: it is left as it is.
        Log::Error("The last saves were still being written ten seconds after the quit; the page stops waiting");
    } else if (loop.finish) {
        loop.finish();
    }
    EM_ASM({ if (Module.dressupQuit) Module.dressupQuit($0); }, loop.code);
}

}  // namespace

void InstallDurableSaves() { desktop::SetFolderSync(Persist); }

void OnSoundCameOn(std::function<void()> handler) { TheLoop().soundCameOn = std::move(handler); }

void OnFileBroughtIn(std::function<bool(const std::string&)> handler) { TheLoop().fileBroughtIn = std::move(handler); }

void RunInBrowser(Engine& engine, std::int64_t maxFrames, bool unpaced, std::vector<std::function<int()>> quitSteps,
                  std::function<void()> finish) {
    Loop& loop = TheLoop();
    loop.engine = &engine;
    loop.maxFrames = maxFrames;
    loop.quitSteps = std::move(quitSteps);
    loop.finish = std::move(finish);
    emscripten_set_main_loop_arg(Step, nullptr, unpaced ? 0 : static_cast<int>(engine.TargetFrameRate()), 0);
    if (unpaced) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 1);
    EM_ASM({ Module.dressupRunning = true; });
    emscripten_exit_with_live_runtime();
    std::abort();  // not reached: the browser runs the loop from here on
}

}  // namespace rt::web

// The page's answer to a copy asked for by Persist: error 0 when the database holds the files.
extern "C" EMSCRIPTEN_KEEPALIVE void dressup_web_persisted(double number, int error) {
    rt::web::Persistence& s = rt::web::State();
    {
        std::lock_guard lock(s.mutex);
        if (static_cast<std::uint64_t>(number) > s.answered) s.answered = static_cast<std::uint64_t>(number);
        s.error = error != 0 ? EIO : 0;
    }
    s.changed.notify_all();
}

// A file the page brought in (picked or dropped) at path, handed to the game as a file dropped onto its window.
extern "C" EMSCRIPTEN_KEEPALIVE void dressup_web_drop(const char* path) {
    const rt::web::Loop& loop = rt::web::TheLoop();
    if (!loop.fileBroughtIn || !loop.fileBroughtIn(path))
        rt::Log::Error(std::string("The file ") + path + " could not be handed to the game");
}

// The durations of the newest frames (at most max, oldest first) into out; how many were written. kind 0: the
// engine's frame; kind 1: from the start of the frame before (0 for the first).
extern "C" EMSCRIPTEN_KEEPALIVE int dressup_web_frame_times(double* out, int max, int kind) {
    const rt::web::Loop& loop = rt::web::TheLoop();
    const double* ring = kind == 1 ? loop.intervalMs : loop.frameMs;
    const std::int64_t have = std::min<std::int64_t>({loop.ran, max, rt::web::Loop::Kept});
    for (std::int64_t i = 0; i < have; ++i) out[i] = ring[(loop.ran - have + i) % rt::web::Loop::Kept];
    return static_cast<int>(have);
}
