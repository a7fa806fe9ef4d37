// A deterministic 24 fps headless engine with the start-up road's services wired to doubles, and the game's
// class-wide state reset around each case.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <chrono>
#include <thread>
#include <memory>
#include <string>

#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "ads/AdMob.h"
#include "ads/AdMob2.h"
#include "ads/BannerControl2.h"
#include "model/BannerBackdrop.h"
#include "model/SceneRequest.h"
#include "app/RegisterGame.h"
#include "platform/services/AdsSdk.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Calendar.h"
#include "platform/services/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/services/Preferences.h"
#include "platform/core/Scenes.h"
#include "platform/core/Services.h"
#include "shell/AgeData.h"
#include "shell/CanvasScript.h"
#include "shell/GeneralManager.h"
#include "shell/SettingsMenu.h"
#include "shell/Tranzition.h"
#include "platform/memory/FakeAdsSdk.h"
#include "platform/memory/FakeCalendar.h"
#include "platform/memory/MemoryDataFolder.h"
#include "platform/memory/MemoryPreferences.h"
#include "platform/memory/RecordingAppInfo.h"
#include "support/ShippedFacts.h"

namespace rt::test {

// The in-memory services the rig wires, and the ads they make, by their short names.
using memory::FakeAdsSdk;
using memory::FakeBannerView;
using memory::FakeCalendar;
using memory::FakeInterstitialAd;
using memory::FakeRewardedAd;
using memory::MemoryDataFolder;
using memory::MemoryPreferences;
using memory::RecordingAppInfo;

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        app::RegisterGameTypes();
        Registry::Global().ResetStatics();
        // Tables of cases run TearDown and SetUp between cases: each starts from an empty store and SDK.
        prefs.DeleteAll();
        ads = std::make_unique<FakeAdsSdk>();
        UseShippedFacts(appInfo);
        Service<Preferences>::Set(&prefs);
        Service<AppInfo>::Set(&appInfo);
        Service<Calendar>::Set(&calendar);
        Service<DataFolder>::Set(&folder);
        Service<AdsSdk>::Set(ads.get());
        calendar.SetNow(DateTime{2026, 3, 14, 9, 5, 27, 48});
        EngineOptions o;
        o.deterministic = true;
        o.pace = false;
        o.resourceRoots = {DRESSUP_GEN_DIR, DRESSUP_CONTENT_DIR "/text"};
        o.contentRoots = {DRESSUP_CONTENT_DIR};
        engine = std::make_unique<Engine>(o);
        engine->SetTargetFrameRate(24);
        engine->Scenes().LoadBuildList();
    }
    void TearDown() override {
        engine.reset();
        Registry::Global().ResetStatics();
        Service<AdsSdk>::Set(nullptr);
        Service<DataFolder>::Set(nullptr);
        Service<Calendar>::Set(nullptr);
        Service<AppInfo>::Set(nullptr);
        Service<Preferences>::Set(nullptr);
        Log::SetEcho(true);
    }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) engine->Frame();
    }
    // A press of the pointer goes down now and is held for seconds of frame time (the grown-up check before a
    // link times the press that leads to the click); the caller then clicks.
    void PressFor(double seconds) {
        engine->SetInputHook([](InputState& input) { input.pointer.push_back({PointerEvent::Type::Down, {-50, -50}}); });
        Frames(1);
        engine->SetInputHook(nullptr);
        Frames(static_cast<int>(seconds * 24 + 0.5));
    }
    // Loads a shipped scene now and runs its first frame.
    void Boot(const std::string& scene = "Menu") {
        const SceneReport report = engine->Scenes().LoadNow(scene);
        ASSERT_TRUE(report.Ok()) << report.ToString();
        Frames(1);
    }
    // Loads a scene the way the game does (asynchronously) and runs until it has replaced the current one.
    void Travel(const std::string& scene) {
        ASSERT_TRUE(engine->Scenes().LoadScene(scene));
        // The file is parsed on a worker: a few frames with a pause each until it has been swapped in.
        for (int k = 0; k < 5000 && engine->Scenes().Loading(); ++k) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(engine->Scenes().CurrentName(), scene);
        Frames(2);
    }
    void PressKey(Key key) {
        engine->SetInputHook([key](InputState& input) { input.keysDown.insert(key); });
        Frames(1);
        engine->SetInputHook(nullptr);
    }
    void SetFocus(bool focused) {
        engine->SetInputHook([focused](InputState& input) {
            input.focusChanged = true;
            input.focused = focused;
        });
        Frames(1);
        engine->SetInputHook(nullptr);
    }
    // Counts the live components of type T in the whole tree, inactive objects included.
    template <class T>
    int CountAll() const {
        int n = 0;
        std::function<void(GameObject&)> walk = [&](GameObject& o) {
            if (o.Destroying()) return;
            n += static_cast<int>(o.GetComponents<T>().size());
            for (const auto& c : o.Children()) walk(*c);
        };
        for (const auto& r : engine->Roots()) walk(*r);
        return n;
    }
    int LinesStarting(const std::vector<Log::Entry>& lines, const std::string& prefix) const {
        int n = 0;
        for (const auto& e : lines)
            if (e.line.rfind(prefix, 0) == 0) ++n;
        return n;
    }

    MemoryPreferences prefs;
    RecordingAppInfo appInfo;
    FakeCalendar calendar;
    MemoryDataFolder folder;
    std::unique_ptr<FakeAdsSdk> ads = std::make_unique<FakeAdsSdk>();
    std::unique_ptr<Engine> engine;
};

}  // namespace rt::test
