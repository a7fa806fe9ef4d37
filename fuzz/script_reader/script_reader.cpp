// Any text as a play script: accepted or refused with "script line N: ...", never a crash.
#include <cstdint>
#include <string>

#include "app/ScriptPlayer.h"
#include "platform/core/Engine.h"
#include "support/Check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::EngineOptions options;
    options.deterministic = true;
    options.pace = false;
    rt::Engine engine(options);
    app::ScriptPlayer player(engine);
    std::string error;
    if (!player.Parse(std::string(reinterpret_cast<const char*>(data), size), error))
        FUZZ_CHECK(error.rfind("script line ", 0) == 0);
    return 0;
}
