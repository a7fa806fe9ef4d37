#include "platform/web/WebMain.h"

#include <emscripten.h>
#include <emscripten/threading.h>

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/desktop/AtomicFile.h"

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
    std::int64_t maxFrames = -1;
    std::int64_t ran = 0;
    std::function<int()> finish;
};

Loop& TheLoop() {
    static Loop loop;
    return loop;
}

void Step(void*) {
    Loop& loop = TheLoop();
    if (!loop.engine->QuitRequested() && (loop.maxFrames < 0 || loop.ran < loop.maxFrames)) {
        loop.engine->Frame();
        ++loop.ran;
        return;
    }
    emscripten_cancel_main_loop();
    const int code = loop.finish ? loop.finish() : 0;
    EM_ASM({ if (Module.dressupQuit) Module.dressupQuit($0); }, code);
}

}  // namespace

void InstallDurableSaves() { desktop::SetFolderSync(Persist); }

void RunInBrowser(Engine& engine, std::int64_t maxFrames, std::function<int()> finish) {
    Loop& loop = TheLoop();
    loop.engine = &engine;
    loop.maxFrames = maxFrames;
    loop.finish = std::move(finish);
    emscripten_set_main_loop_arg(Step, nullptr, static_cast<int>(engine.TargetFrameRate()), 1);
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
