/*
 * Runs the SDL backend without a visible window and checks the pixels of captured frames and the
 * log lines of sprites that cannot be loaded. The fixture makes a backend and then an engine on
 * top of it; a test places pictures, sets an end-of-frame hook that copies the screen, runs a
 * frame and reads single pixels from the copy. The hook has to be set before the frame it is to
 * capture. The engine works through a plain pointer to the backend, so it goes first when both are
 * taken down. The last test makes its own backend over a temporary folder.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/ui/Widgets.h"
#include "platform/sdl/SdlBackend.h"

namespace {

const std::string DataDir = std::string(DRESSUP_CONTENT_DIR) + "/../tests/core/data";

class SdlCapture : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads these variables when it starts its video and audio, so they are set before the
        // backend is created.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        rt::Log::SetEcho(false);
        rt::SdlOptions so;
        so.headless = true;
        so.resourceRoots = {DataDir + "/pack", DataDir + "/base"};
        std::string error;
        backend = rt::SdlBackend::Create(so, error);
        // A fatal failure in SetUp() skips the test's body, so the tests can use the engine
        // without checking it.
        ASSERT_NE(backend, nullptr) << error;
        rt::EngineOptions eo;
        eo.deterministic = true;
        eo.pace = false;
        engine = std::make_unique<rt::Engine>(eo, backend.get());
    }
    void TearDown() override {
        // The engine holds a plain pointer to the backend, so it must be gone before the backend
        // is.
        engine.reset();
        backend.reset();
        rt::Log::SetEcho(true);
    }
    rt::GameObject* Panel(const std::string& name, rt::Vec2 at, rt::Vec2 size, const std::string& sprite) {
        rt::GameObject* o = engine->CreateObject(name);
        o->SetPosition({at.x, at.y, 0});
        o->SetSize(size);
        o->AddComponent<rt::Image>()->SetSprite(engine->GetResources().LoadSprite(sprite));
        return o;
    }
    // The pixel at a screen point (y up) of a capture.
    static std::array<int, 3> At(const rt::RgbImage& img, int x, int y) {
        // Rows are stored from the top while y counts from the bottom, three bytes to a pixel. In
        // a 1280 x 720 capture the point (200, 360) is in row 359, so its red byte is at (359 *
        // 1280 + 200) * 3 = 1379160.
        const std::size_t i = (static_cast<std::size_t>(img.height - 1 - y) * img.width + x) * 3;
        return {img.pixels[i], img.pixels[i + 1], img.pixels[i + 2]};
    }

    // Declared before the engine, so it also outlives the engine when the members are destroyed in
    // reverse order.
    std::unique_ptr<rt::SdlBackend> backend;
    std::unique_ptr<rt::Engine> engine;
};

TEST_F(SdlCapture, IsRgbOfTheCanvasAndShowsOnlyWhatTheFrameDrew) {
    rt::GameObject* left = Panel("Left", {200, 360}, {200, 200}, "Sprites/UI/swatch");       // red, from the pack
    rt::GameObject* right = Panel("Right", {1000, 360}, {200, 200}, "Sprites/UI/only-base");  // blue
    right->SetActive(false);
    rt::RgbImage first, second;
    engine->SetEndOfFrameHook([&] { first = backend->CaptureScreen(); });
    engine->Frame();
    // The two pictures swap places between the frames: a screen that was not cleared would still
    // show the red one in the second capture.
    left->SetActive(false);
    right->SetActive(true);
    engine->SetEndOfFrameHook([&] { second = backend->CaptureScreen(); });
    engine->Frame();

    for (const rt::RgbImage* img : {&first, &second}) {
        EXPECT_EQ(img->width, 1280);
        EXPECT_EQ(img->height, 720);
        EXPECT_EQ(img->pixels.size(), 1280u * 720u * 3u);
    }
    EXPECT_EQ(At(first, 200, 360), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(At(first, 1000, 360), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(At(second, 200, 360), (std::array<int, 3>{0, 0, 0})) << "the hidden object is gone";
    EXPECT_EQ(At(second, 1000, 360), (std::array<int, 3>{0, 0, 255}));
}

TEST_F(SdlCapture, AlphaAndRotationAreApplied) {
    rt::GameObject* o = Panel("Half", {640, 360}, {400, 40}, "Sprites/UI/only-base");
    // Half of blue's 255 over the black screen is about 128; the check allows 2 either way for
    // rounding.
    o->GetComponent<rt::Image>()->SetColor({1, 1, 1, 0.5f});
    o->SetLocalRotation(90);  // now a tall bar
    rt::RgbImage img;
    engine->SetEndOfFrameHook([&] { img = backend->CaptureScreen(); });
    engine->Frame();
    // A position is the centre of a picture. Turned, the 400 x 40 bar covers x 620 to 660 and y
    // 160 to 560, so (640, 540) is inside it. The point (800, 360) would be inside only if the bar
    // still lay flat.
    const auto inside = At(img, 640, 540);
    EXPECT_NEAR(inside[2], 128, 2);
    EXPECT_EQ(At(img, 800, 360)[2], 0) << "not drawn where the unrotated bar would be";
}

TEST_F(SdlCapture, MissingSpriteLogsOnceAndGivesNone) {
    rt::Log::StartCapture();
    EXPECT_FALSE(engine->GetResources().LoadSprite("Sprites/UI/not-there"));
    EXPECT_FALSE(engine->GetResources().LoadSprite("Sprites/UI/not-there"));
    int lines = 0;
    // Each matching line adds one; the second request for the same missing sprite must not add
    // another.
    for (const auto& e : rt::Log::StopCapture()) lines += e.line.find("not-there") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// A header that claims 20000 x 20000 pixels is refused by the header check, not by a decode that
// would first cost seconds and gigabytes.
TEST(SdlSprites, AnOversizedPngIsRefusedByItsHeaderBeforeDecoding) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    rt::Log::SetEcho(false);
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("sdl-sprites-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Sprites");
    // Width and height are stored high byte first: 0x4e20 is 20000. The length 16 is passed
    // because the text contains zero bytes, at which a plain C string would end.
    std::string header = "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20", 16);
    // The file is 41 bytes long and has no picture data. The stream is a temporary, so it is
    // closed at the end of this statement, before the sprite is loaded.
    std::ofstream(root / "Sprites" / "huge.png", std::ios::binary) << header << std::string(17, '\0');
    rt::SdlOptions so;
    so.headless = true;
    so.resourceRoots = {root.string()};
    std::string error;
    auto backend = rt::SdlBackend::Create(so, error);
    ASSERT_NE(backend, nullptr) << error;
    {
        // The inner block ends the engine's life before the backend is reset below.
        rt::EngineOptions eo;
        eo.deterministic = true;
        eo.pace = false;
        rt::Engine engine(eo, backend.get());
        rt::Log::StartCapture();
        EXPECT_FALSE(engine.GetResources().LoadSprite("Sprites/huge"));
        EXPECT_FALSE(engine.GetResources().LoadSprite("Sprites/huge"));
        const auto lines = rt::Log::StopCapture();
        // The refusal is remembered: two requests give a single line.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].line.find("its header says 20000 x 20000 pixels"), std::string::npos) << lines[0].line;
    }
    backend.reset();
    std::filesystem::remove_all(root);
    rt::Log::SetEcho(true);
}

}  // namespace
