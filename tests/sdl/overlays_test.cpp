// The desktop dialogs and test ads drawn by the real renderer over a scene, and answered by taps.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/services/AdsSdk.h"
#include "platform/services/AndroidBridge.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/services/Png.h"
#include "platform/core/Services.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlPng.h"

namespace {

// Draws a scene, a dialog and a test interstitial through a headless SDL backend, and judges the
// result by comparing captured frames. The fixture builds the backend, the engine and the desktop
// services, then hands the services' overlays to the engine so they are drawn and receive input
// with the scene. Tests advance time one frame at a time, inject input through a hook that lasts
// one frame, and poll for answers that arrive from other threads. The click listener stores its
// counters in atomics because it is called off the test's own thread.
class Counter : public rt::DialogClickListener {
public:
    std::atomic<int> clicks{0};
    std::atomic<bool> onUiThread{false};
    std::thread::id mainThread = std::this_thread::get_id();
    void OnClick(rt::AlertDialog*, int) override {
        // Stored before the count goes up, so a test that has seen the click can rely on this
        // value.
        onUiThread = std::this_thread::get_id() != mainThread;
        ++clicks;
    }
};

class Overlays : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its drivers when it starts, so both variables must be set before the backend
        // is created.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        rt::Log::SetEcho(false);
        // The process id keeps test processes running side by side out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("overlays-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        rt::SdlOptions so;
        so.headless = true;
        so.resourceRoots = {DRESSUP_GEN_DIR};
        std::string error;
        backend = rt::SdlBackend::Create(so, error);
        ASSERT_NE(backend, nullptr) << error;
        rt::EngineOptions eo;
        eo.deterministic = true;
        eo.pace = false;
        engine = std::make_unique<rt::Engine>(eo, backend.get());
        rt::desktop::DesktopOptions opts;
        opts.settingsPath = std::string(DRESSUP_CONTENT_DIR) + "/settings.json";
        opts.dataDir = (dir / "data").string();
        opts.picturesDir = (dir / "pictures").string();
        opts.adsLatency = std::chrono::milliseconds(20);
        services = std::make_unique<rt::desktop::DesktopServices>(opts, png, rt::MainQueue());
        // The engine gets raw pointers here, so TearDown has to take them back before the services
        // go.
        for (rt::Overlay* o : services->Overlays()) engine->AddOverlay(o);
        rt::GameObject* bg = engine->CreateObject("Background");
        bg->SetPosition({640, 360, 0});
        bg->SetSize({1280, 720});
        bg->AddComponent<rt::Image>()->SetSprite(engine->GetResources().LoadSprite("Sprites/Backgrounds/bg-menu"));
    }
    void TearDown() override {
        // A failed assertion in SetUp skips the test body but still runs TearDown, so either
        // pointer can be null here.
        if (engine && services)
            for (rt::Overlay* o : services->Overlays()) engine->RemoveOverlay(o);
        if (engine) engine->DestroyAll();
        services.reset();
        engine.reset();
        // The engine was built on a raw pointer to the backend, so the backend goes after it.
        backend.reset();
        std::filesystem::remove_all(dir);
        rt::Log::SetEcho(true);
    }
    // Runs frames with a little wall-clock time so worker and UI threads can answer.
    template <class Pred>
    bool FramesUntil(Pred done, int limit = 400) {
        // At the default limit the sleeps alone add up to at least 800 ms, well above the 20 ms ad
        // latency.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One more look, since the last frame may have brought the answer.
        return done();
    }
    void Tap(float guiX, float guiY) {
        // Layout rectangles count y from the top, pointer events from the bottom: a guiY of 700
        // becomes 20.
        const float y = 720.f - guiY;
        // Down and Up arrive in the same frame, and the hook is cleared afterwards so later frames
        // don't repeat the tap.
        engine->SetInputHook([&, x = guiX, y](rt::InputState& in) {
            in.pointer.push_back({rt::PointerEvent::Type::Down, {x, y}});
            in.pointer.push_back({rt::PointerEvent::Type::Up, {x, y}});
        });
        engine->Frame();
        engine->SetInputHook(nullptr);
    }
    rt::RgbImage Capture() {
        rt::RgbImage shot;
        // The hook writes to a local by reference, so it must be cleared before this method
        // returns. Each capture also advances the engine by one frame.
        engine->SetEndOfFrameHook([&] { shot = backend->CaptureScreen(); });
        engine->Frame();
        engine->SetEndOfFrameHook(nullptr);
        return shot;
    }
    // Set DRESSUP_SHOT_DIR to look at what the tests drew.
    static void KeepShot(const char* name, const rt::RgbImage& shot) {
        if (const char* d = std::getenv("DRESSUP_SHOT_DIR")) rt::SdlPng().Write(std::string(d) + "/" + name, shot);
    }
    // Averages the absolute difference per stored channel value: {10, 20} against {13, 19} gives
    // (3 + 1) / 2 = 2. The index runs over the first image, so the second must hold at least as
    // many values.
    static double MeanDifference(const rt::RgbImage& a, const rt::RgbImage& b) {
        double sum = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
        return a.pixels.empty() ? 0 : sum / static_cast<double>(a.pixels.size());
    }

    std::filesystem::path dir;
    std::unique_ptr<rt::SdlBackend> backend;
    std::unique_ptr<rt::Engine> engine;
    rt::SdlPng png;
    std::unique_ptr<rt::desktop::DesktopServices> services;
};

TEST_F(Overlays, DialogIsDrawnAboveTheSceneAndItsButtonReachesTheListenerOnTheUiThread) {
    const rt::RgbImage before = Capture();
    auto ok = std::make_shared<Counter>();
    rt::Activity& activity = rt::Service<rt::AndroidBridge>::Require().CurrentActivity();
    // The listener is captured by value, so the task shares its ownership however late it runs.
    activity.RunOnUiThread([&activity, ok] {
        rt::AlertDialogBuilder(activity)
            .SetTitle("Look Saved!")
            .SetMessage("Your style has been saved to My Looks.")
            .SetCancelable(true)
            .SetPositiveButton("Ok", ok)
            .Create()
            ->Show();
    });
    ASSERT_TRUE(FramesUntil([&] { return services->dialogs.Visible(); }));
    const rt::RgbImage shown = Capture();
    ASSERT_EQ(shown.width, 1280);
    EXPECT_GT(MeanDifference(before, shown), 5.0) << "the dialog and its dimming cover the scene";
    KeepShot("overlay-dialog.png", shown);

    const auto layout = services->dialogs.CurrentLayout();
    // Only a positive button was set, so the layout must hold exactly one rectangle, and the tap
    // goes to its centre.
    ASSERT_EQ(layout.buttons.size(), 1u);
    const rt::Rect b = layout.buttons[0];
    Tap(b.x + b.w / 2, b.y + b.h / 2);
    ASSERT_TRUE(FramesUntil([&] { return ok->clicks.load() == 1; }));
    EXPECT_TRUE(ok->onUiThread);
    EXPECT_FALSE(services->dialogs.Visible());
    EXPECT_LT(MeanDifference(before, Capture()), 0.5) << "the scene shows again as it was";
}

TEST_F(Overlays, TestInterstitialCoversTheScreenAndCloses) {
    auto ad = rt::InterstitialAd::Create("adunit-test-interstitial");
    ASSERT_NE(ad, nullptr);
    std::atomic<int> closed{0};
    ad->OnAdClosed = [&] { ++closed; };
    ad->LoadAd(rt::AdRequest::Builder().TagForChildDirectedTreatment(true).Build());
    ASSERT_TRUE(FramesUntil([&] { return ad->IsLoaded(); }));
    const rt::RgbImage before = Capture();
    ad->Show();
    // Each check captures a frame itself, so a pass of this loop that isn't done yet runs two
    // frames.
    ASSERT_TRUE(FramesUntil([&] { return MeanDifference(before, Capture()) > 20.0; }));
    KeepShot("overlay-interstitial.png", Capture());
    engine->SetInputHook([](rt::InputState& in) { in.keysDown.insert(rt::Key::Back); });
    engine->Frame();
    engine->SetInputHook(nullptr);
    EXPECT_TRUE(FramesUntil([&] { return closed.load() == 1; })) << "back closes the test interstitial";
    // The close callback refers to a local counter, so the ad is destroyed while that counter
    // still exists.
    ad->Destroy();
}

}  // namespace
