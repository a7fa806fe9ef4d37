// Button groups that cool down after a tap, the version label and the older banner's backdrop.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ButtonsCooldown.h"
#include "shell/CanvasScript.h"
#include "shell/VersionUpdate.h"
#include "support/ShellRig.h"
#include "../desktop/RecordingCanvas.h"

namespace {

using rt::test::ShellTest;

class SmallUtilitiesTest : public ShellTest {
protected:
    ButtonsCooldown* Group(float timeDisabled, int count) {
        rt::GameObject* group = engine->CreateObject("Group");
        // The group stays inactive until TimeDisabled and Butoane are filled in, so the
        // component's first active frame, run below, already sees the complete list.
        group->SetActive(false);
        auto* cd = group->AddComponent<ButtonsCooldown>();
        cd->TimeDisabled = timeDisabled;
        for (int i = 0; i < count; ++i) {
            rt::GameObject* b = engine->CreateObject("B" + std::to_string(i), group);
            // Capturing i by value gives each button its own index; a press that gets through
            // leaves that index in clicks, and a blocked one leaves no trace.
            b->AddComponent<rt::Button>()->AddListener([this, i] { clicks.push_back(i); });
            cd->Butoane.push_back(rt::Handle<rt::GameObject>(b));
        }
        group->SetActive(true);
        Frames(1);
        return cd;
    }
    rt::Button* B(ButtonsCooldown* cd, int i) { return cd->Butoane[static_cast<std::size_t>(i)]->GetComponent<rt::Button>(); }
    std::vector<int> clicks;
};

TEST_F(SmallUtilitiesTest, ASecondTapATenthOfASecondLaterIsNotDelivered) {
    ButtonsCooldown* cd = Group(0.3f, 2);
    B(cd, 0)->Click();
    Frames(2);  // 1/12 s
    B(cd, 0)->Click();
    // Button 1 was never tapped itself, yet its click must be lost too: a tap on one button blocks
    // the whole group.
    B(cd, 1)->Click();
    EXPECT_EQ(clicks, std::vector<int>{0});
    EXPECT_FALSE(cd->enabledO);
    // Eight frames since the first tap make 8/24 = 0.33 s, just past the 0.3 s block; seven would
    // make 0.29 s and fall short.
    Frames(6);
    EXPECT_TRUE(cd->enabledO);
    B(cd, 1)->Click();
    EXPECT_EQ(clicks, (std::vector<int>{0, 1}));
}

TEST_F(SmallUtilitiesTest, AZeroBlockEndsInTheNextFrameAndRestoresEveryButton) {
    ButtonsCooldown* cd = Group(0.0f, 3);
    // Switched off by hand before the tap, so the final loop shows that the end of a block enables
    // every button, whatever its state was beforehand.
    B(cd, 2)->SetEnabled(false);
    B(cd, 0)->Click();
    EXPECT_FALSE(B(cd, 1)->Enabled());
    Frames(1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(B(cd, i)->Enabled()) << i;
}

TEST_F(SmallUtilitiesTest, TheVersionLabelReadsVAndTheVersion) {
    appInfo.version = "2.5";
    rt::GameObject* o = engine->CreateObject("Version");
    auto* label = o->AddComponent<rt::Text>();
    o->AddComponent<VersionUpdate>();
    Frames(1);
    EXPECT_EQ(label->GetText(), "V:2.5");
}

TEST_F(SmallUtilitiesTest, TheBackdropDrawsOnlyWhenWantedAndTheOlderBannerHasLoaded) {
    rt::Log::StartCapture();
    rt::GameObject* o = engine->CreateObject("Backdrop");
    auto* backdrop = o->AddComponent<CanvasScript>();
    rt::test::RecordingCanvas canvas(1280, 720);
    CanvasScript::BannerHeight = 60;
    CanvasScript::showGui = true;
    backdrop->OnGui(canvas);
    EXPECT_TRUE(canvas.sprites.empty()) << "the older banner never loaded";
    BannerControl2::IsLoaded = true;
    backdrop->OnGui(canvas);
    EXPECT_TRUE(canvas.sprites.empty());
    // Two draws have run but one line is expected: the draw before the banner loaded must stay
    // silent about the missing texture.
    EXPECT_EQ(LinesStarting(rt::Log::StopCapture(), "Assign a Texture in the inspector."), 1);
    backdrop->bannerBG = engine->GetResources().LoadSprite("Sprites/UI/banner-backdrop");
    backdrop->OnGui(canvas);
    ASSERT_EQ(canvas.sprites.size(), 1u);
    // The strip sits at the bottom edge: 720 canvas height less 60 banner height puts its top at
    // 660.
    EXPECT_FLOAT_EQ(canvas.sprites[0].y, 660);
    EXPECT_FLOAT_EQ(canvas.sprites[0].w, 1280);
    EXPECT_FLOAT_EQ(canvas.sprites[0].h, 60);
    CanvasScript::showGui = false;
    backdrop->OnGui(canvas);
    // The canvas keeps the sprites of earlier draws, so an unchanged count of 1 means this call
    // drew nothing.
    EXPECT_EQ(canvas.sprites.size(), 1u);
}

}  // namespace
