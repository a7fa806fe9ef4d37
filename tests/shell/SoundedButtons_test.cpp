// Every button of the shipped scenes carries a button sound: it plays the click at the stored sound volume when
// tapped, and counts toward the interstitial between scenes. The age gate's buttons are the one exception: they
// play the gate's own click at full volume and count nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/AudioOutput.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "shell/SoundButton.h"
#include "support/ShellRig.h"

namespace {

using rt::test::ShellTest;

// The buttons of the age gate, which clicks through the gate's own sound rather than a SoundButton.
const std::vector<std::string> GateButtons = {"AgeGate/AgePanel/Ok", "AgeGate/AgePanel/Cancel", "AgeGate/Notice/Back"};

bool IsGateButton(const std::string& path) {
    return std::find(GateButtons.begin(), GateButtons.end(), path) != GateButtons.end();
}

class SoundedButtonsTest : public ShellTest {
protected:
    std::vector<std::string> SoundedPaths() {
        std::vector<std::string> paths;
        std::function<void(rt::GameObject&)> walk = [&](rt::GameObject& o) {
            if (o.GetComponent<SoundButton>()) paths.push_back(o.Path());
            for (const auto& c : o.Children()) walk(*c);
        };
        for (const auto& r : engine->Roots()) walk(*r);
        return paths;
    }
    // Every object with a button, active or not (the item buttons of every page, the panels' buttons).
    std::vector<std::string> ButtonPaths() {
        std::vector<std::string> paths;
        std::function<void(rt::GameObject&)> walk = [&](rt::GameObject& o) {
            if (o.GetComponent<rt::Button>()) paths.push_back(o.Path());
            for (const auto& c : o.Children()) walk(*c);
        };
        for (const auto& r : engine->Roots()) walk(*r);
        return paths;
    }
    rt::GameObject* FindAnywhere(const std::string& path) {
        for (const auto& r : engine->Roots()) {
            if (path == r->Name()) return r.get();
            if (path.rfind(r->Name() + "/", 0) == 0)
                if (rt::GameObject* o = r->FindPath(path.substr(r->Name().size() + 1))) return o;
        }
        return nullptr;
    }
    const rt::SilentAudioOutput& Audio() const {
        return dynamic_cast<const rt::SilentAudioOutput&>(engine->GetBackend().GetAudio());
    }
    int Clicks(float volume) {
        int n = 0;
        for (const auto& p : Audio().PlayedRecord())
            if (p.clip == "Audio/click" && std::abs(p.volume - volume) < 1e-4) ++n;
        return n;
    }
    void SettleLoads() {
        for (int k = 0; k < 5000 && engine->Scenes().Loading(); ++k) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(SoundedButtonsTest, EveryButtonOfTheShippedScenesCarriesAButtonSound) {
    // Nothing stored: the age gate asks, so its buttons are there too.
    int gate = 0;
    for (const std::string scene : {"Menu", "Wheel", "DressUp"}) {
        Boot(scene);
        const std::vector<std::string> buttons = ButtonPaths();
        EXPECT_GE(buttons.size(), scene == "DressUp" ? 40u : 9u) << scene;
        for (const std::string& path : buttons) {
            if (IsGateButton(path)) {
                ++gate;
                continue;
            }
            rt::GameObject* o = FindAnywhere(path);
            ASSERT_NE(o, nullptr) << path;
            EXPECT_NE(o->GetComponent<SoundButton>(), nullptr) << scene << ": " << path << " is tapped without a sound";
        }
    }
    EXPECT_EQ(gate, static_cast<int>(GateButtons.size())) << "the gate's buttons are all still there";
}

TEST_F(SoundedButtonsTest, TheAgeGateButtonsPlayTheGatesOwnClickAndCountNothing) {
    for (const std::string& path : GateButtons) {
        TearDown();
        SetUp();
        prefs.SetFloat("SoundVolume", 0.4f);
        Boot("Menu");
        rt::GameObject* o = FindAnywhere(path);
        ASSERT_NE(o, nullptr) << path;
        for (rt::GameObject* a = o; a; a = a->Parent()) a->SetActive(true);
        Frames(1);
        auto* button = o->GetComponent<rt::Button>();
        ASSERT_NE(button, nullptr) << path;
        const int before = Clicks(1.f), counter = GeneralManager::NrClickuri;
        button->Click();
        EXPECT_EQ(Clicks(1.f), before + 1) << path;
        EXPECT_EQ(GeneralManager::NrClickuri, counter) << path;
        SettleLoads();
    }
}

TEST_F(SoundedButtonsTest, EverySoundedButtonOfTheShippedScenesClicksAndCounts) {
    prefs.SetInt("Age", 20);
    prefs.SetFloat("SoundVolume", 0.4f);
    for (const std::string scene : {"Menu", "Wheel", "DressUp"}) {
        Boot(scene);
        const std::vector<std::string> paths = SoundedPaths();
        EXPECT_GE(paths.size(), scene == "Wheel" ? 7u : 10u) << scene;
        for (const std::string& path : paths) {
            // A withdrawal tapped before leaves the withdraw button unusable, as it should be: consent again.
            prefs.SetInt("AdConsent", 1);
            AdMob::SetAdConsent(true);
            Boot(scene);
            // In the menu the manager has read the stored volume; elsewhere it is the volume set last.
            GeneralManager::SoundVolume = 0.4f;
            rt::GameObject* o = FindAnywhere(path);
            ASSERT_NE(o, nullptr) << path;
            for (rt::GameObject* a = o; a; a = a->Parent()) a->SetActive(true);
            Frames(1);
            auto* source = o->GetComponent<rt::AudioSource>();
            ASSERT_NE(source, nullptr) << path;
            EXPECT_EQ(source->Clip().Path(), "Audio/click") << path;
            EXPECT_TRUE(source->Clip()) << path;
            auto* button = o->GetComponent<rt::Button>();
            ASSERT_NE(button, nullptr) << path;
            // The paging arrows start unusable on the first page; the sound is the same once they are usable.
            button->SetInteractable(true);
            const int before = Clicks(0.4f), counter = GeneralManager::NrClickuri, playing = Audio().PlayingCount();
            button->Click();
            EXPECT_EQ(Clicks(0.4f), before + 1) << path;
            EXPECT_EQ(GeneralManager::NrClickuri, counter + 1) << path;
            // Heard to its end, even when the tap closes the panel that holds the button.
            EXPECT_EQ(Audio().PlayingCount(), playing + 1) << path << ": the click stopped with its tap";
            SettleLoads();
        }
    }
}

}  // namespace
