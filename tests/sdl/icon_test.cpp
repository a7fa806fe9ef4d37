// The window's icon comes from the generated art; a missing or damaged one leaves the default and says so.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "desktop/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlBackend.h"

namespace {

// Builds a headless backend over two resource roots, a temporary folder holding a damaged picture
// and the generated art, and checks what SetIcon returns for a good name, an unknown one and the
// damaged one.
TEST(SdlWindowIcon, TheGeneratedIconIsSetAndAMissingOrDamagedOneIsRefused) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    rt::test::TempFolder tmp;
    std::filesystem::create_directories(tmp.File("Icons/64"));
    // SetIcon is given names without an extension, so this file stands behind "Icons/64/broken":
    // it exists but does not decode.
    std::ofstream(tmp.File("Icons/64/broken.png")) << "not a picture";
    rt::Log::SetEcho(false);
    rt::SdlOptions so;
    so.headless = true;
    so.resourceRoots = {tmp.path, DRESSUP_GEN_DIR};
    std::string error;
    std::unique_ptr<rt::SdlBackend> backend = rt::SdlBackend::Create(so, error);
    ASSERT_NE(backend, nullptr) << error;
    EXPECT_TRUE(backend->SetIcon("Icons/64/dressup"));
    EXPECT_FALSE(backend->SetIcon("Icons/64/absent"));
    EXPECT_FALSE(backend->SetIcon("Icons/64/broken"));
    backend.reset();
    rt::Log::SetEcho(true);
}

}  // namespace
