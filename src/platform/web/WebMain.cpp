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

struct Loop {
    Engine* engine = nullptr;
    // How long the newest engine frames took, in milliseconds (a ring), for the benchmark.
    static constexpr int Kept = 1024;
    double frameMs[Kept] = {};
    std::int64_t maxFrames = -1;
    std::int64_t ran = 0;
    std::function<int()> finish;
    double quitAt = -1;  // when the quit was first seen, in the page's milliseconds
};

constexpr double QuitWaitMs = 10000;

Loop& TheLoop() {
    static Loop loop;
    return loop;
}

void Step(void*) {
    Loop& loop = TheLoop();
    if (!loop.engine->QuitRequested() && (loop.maxFrames < 0 || loop.ran < loop.maxFrames)) {
        const double start = emscripten_get_now();
        loop.engine->Frame();
        loop.frameMs[loop.ran % Loop::Kept] = emscripten_get_now() - start;
        if (loop.ran == 0) EM_ASM({ Module.dressupFirstFrame = performance.now(); });
        ++loop.ran;
        return;
    }
    // The saves asked for at the quit are written by workers that need this thread between frames: the
    // loop goes on without frames until they are done (a few seconds at most), then the game finishes.
    if (loop.quitAt < 0) loop.quitAt = emscripten_get_now();
    if (desktop::TaskThread::AnyBusy() && emscripten_get_now() - loop.quitAt < QuitWaitMs) return;
    emscripten_cancel_main_loop();
    const int code = loop.finish ? loop.finish() : 0;
    EM_ASM({ if (Module.dressupQuit) Module.dressupQuit($0); }, code);
}

}  // namespace

void InstallDurableSaves() { desktop::SetFolderSync(Persist); }

void RunInBrowser(Engine& engine, std::int64_t maxFrames, bool unpaced, std::function<int()> finish) {
    Loop& loop = TheLoop();
    loop.engine = &engine;
    loop.maxFrames = maxFrames;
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

// The durations of the newest frames (at most max, oldest first) into out; how many were written.
extern "C" EMSCRIPTEN_KEEPALIVE int dressup_web_frame_times(double* out, int max) {
    const rt::web::Loop& loop = rt::web::TheLoop();
    const std::int64_t have = std::min<std::int64_t>({loop.ran, max, rt::web::Loop::Kept});
    for (std::int64_t i = 0; i < have; ++i) out[i] = loop.frameMs[(loop.ran - have + i) % rt::web::Loop::Kept];
    return static_cast<int>(have);
}
