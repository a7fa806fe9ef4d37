// Every button of the shipped scenes that carries a button sound plays the click at the stored sound volume when
// tapped, and counts toward the interstitial between scenes.
#include <gtest/gtest.h>

#include <chrono>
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
    rt::GameObject* FindAnywhere(const std::string& path) {
        for (const auto& r : engine->Roots()) {
            if (path == r->Name()) return r.get();
            if (path.rfind(r->Name() + "/", 0) == 0)
                if (rt::GameObject* o = r->FindPath(path.substr(r->Name().size() + 1))) return o;
        }
        return nullptr;
    }
    int Clicks(float volume) {
        int n = 0;
        const auto& audio = dynamic_cast<const rt::SilentAudioOutput&>(engine->GetBackend().GetAudio());
        for (const auto& p : audio.PlayedRecord())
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
            const int before = Clicks(0.4f), counter = GeneralManager::NrClickuri;
            button->Click();
            EXPECT_EQ(Clicks(0.4f), before + 1) << path;
            EXPECT_EQ(GeneralManager::NrClickuri, counter + 1) << path;
            SettleLoads();
        }
    }
}

}  // namespace
