// Any text as a scene file of the game: a report of errors and a playable tree, never a crash or a hang.
#include <cstdint>
#include <string>

#include "app/RegisterGame.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Scenes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetEcho(false);
    app::RegisterGameTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each input starts from the game's initial class-wide state, so a finding replays alone.
    rt::Registry::Global().ResetStatics();
    rt::EngineOptions options;
    options.deterministic = true;
    options.pace = false;
    options.contentRoots = {DRESSUP_CONTENT_DIR};
    options.resourceRoots = {DRESSUP_GEN_DIR, std::string(DRESSUP_CONTENT_DIR) + "/text"};
    rt::Engine engine(options);
    engine.Scenes().LoadBuildList();
    engine.Scenes().LoadFromText(std::string(reinterpret_cast<const char*>(data), size), "Fuzz");
    // The first frames run the first-enabled hooks and a routine step with the fuzzed fields.
    for (int i = 0; i < 2; ++i) engine.Frame();
    engine.DestroyAll();
    return 0;
}
