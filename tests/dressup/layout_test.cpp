// The dress-up screen's own layout, frame by frame: no bubble, cloud or preview ever covers a control.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/RegisterGame.h"
#include "dressup/CharacterInit.h"
#include "dressup/LoadCharacterDressup.h"
#include "dressup/Messege.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Texts.h"
#include "platform/ui/Widgets.h"

namespace {

constexpr int ScreenH = 720;

struct Named {
    std::string path;
    rt::Rect rect;
};

bool Overlap(const rt::Rect& a, const rt::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string Show(const rt::Rect& r) {
    return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.w)) + "x" +
           std::to_string(int(r.h)) + ")";
}

// In every language: the labels the layout keeps clear are the same, whatever they read.
class DressUpLayout : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        app::RegisterGameTypes();
        rt::Log::SetEcho(false);
        CharacterInit::ResetStatics();
        rt::EngineOptions o;
        o.deterministic = true;
        o.pace = false;
        o.contentRoots = {DRESSUP_CONTENT_DIR};
        o.resourceRoots = {DRESSUP_GEN_DIR, std::string(DRESSUP_CONTENT_DIR) + "/text"};
        engine = std::make_unique<rt::Engine>(o);
        rt::Texts::SetLanguage(GetParam());
        ASSERT_EQ(rt::Texts::Language(), GetParam());
        engine->Scenes().LoadBuildList();
        const rt::SceneReport report = engine->Scenes().LoadNow("DressUp");
        ASSERT_TRUE(report.Ok()) << report.ToString();
        for (int i = 0; i < 3; ++i) engine->Frame();
        // Every control a player taps, as the scene lays it out. Item buttons count where they show:
        // the first page of the strip.
        std::vector<std::string> paths = {"Canvas/ItemMenu/Prev", "Canvas/ItemMenu/Next", "Canvas/SaveLook",
                                          "Canvas/SaveGirls", "Canvas/Back", "Canvas/ButtonSettings", "Canvas/Selector/PrevGirl",
                                          "Canvas/Selector/NextGirl", "Canvas/ItemWheel/SpinButton",
                                          "Canvas/RevisteBut", "Canvas/PhotoBut", "Canvas/ItemWheel/BonusSpin"};
        for (int t = 1; t <= 8; ++t) paths.push_back("Canvas/Tabs/Tab" + std::to_string(t));
        for (int i = 1; i <= 6; ++i) paths.push_back("Canvas/ItemMenu/Strip/Item" + std::to_string(i));
        for (const char* tool : {"Undo", "Redo", "CameIn", "Surprise", "Export"}) paths.push_back(std::string("Canvas/LookTools/") + tool);
        for (int t = 1; t <= 8; ++t) paths.push_back("Canvas/LookTools/Lock" + std::to_string(t));
        for (const std::string& p : paths) {
            rt::GameObject* o = engine->Find(p);
            ASSERT_NE(o, nullptr) << p;
            controls.push_back({p, rt::ObjectGuiRect(*o, ScreenH)});
        }
        // The reset button shows only while she wears something, and then beside the tools.
        for (const auto& child : engine->Find("Canvas")->Children())
            if (child->Name() == "ResetButton") controls.push_back({"Canvas/ResetButton", rt::ObjectGuiRect(*child, ScreenH)});
        ASSERT_EQ(controls.back().path, "Canvas/ResetButton");
    }
    void TearDown() override { CharacterInit::ResetStatics(); }

    // Fails for every control that the object or any active child covers in this frame.
    void ExpectClear(rt::GameObject& o, const std::string& when) {
        if (!o.ActiveInHierarchy()) return;
        const rt::Rect r = rt::ObjectGuiRect(o, ScreenH);
        if (r.w > 0 && r.h > 0) {
            for (const Named& c : controls) {
                EXPECT_FALSE(Overlap(r, c.rect)) << o.Name() << " " << Show(r) << " covers " << c.path << " "
                                                 << Show(c.rect) << " " << when;
            }
        }
        for (const auto& child : o.Children()) ExpectClear(*child, when);
    }

    // Runs frames until the object goes inactive or the time is up, checking every frame.
    int Walk(rt::GameObject& o, float seconds, const std::string& what) {
        int frames = 0;
        for (; frames < static_cast<int>(seconds * 24) && o.ActiveInHierarchy(); ++frames) {
            ExpectClear(o, what + " frame " + std::to_string(frames));
            engine->Frame();
        }
        return frames;
    }

    std::unique_ptr<rt::Engine> engine;
    std::vector<Named> controls;
};

TEST_P(DressUpLayout, NoBubbleFrameCoversAControl) {
    rt::GameObject* bubble = engine->Find("Canvas/Bubble");
    ASSERT_EQ(bubble, nullptr) << "the bubble starts hidden";
    rt::GameObject* any = nullptr;
    for (const auto& child : engine->Find("Canvas")->Children())
        if (child->Name() == "Bubble") any = child.get();
    ASSERT_NE(any, nullptr);
    auto* messege = any->GetComponent<Messege>();
    ASSERT_NE(messege, nullptr);
    for (int n = 1; n <= 5; ++n) {
        any->SetActive(true);
        messege->ShowMessege();
        engine->Frame();
        const int frames = Walk(*any, 8, "bubble " + std::to_string(n));
        EXPECT_GT(frames, 24) << "bubble " << n << " played";
        EXPECT_FALSE(any->ActiveInHierarchy()) << "bubble " << n << " ended";
    }
}

TEST_P(DressUpLayout, NoCloudFrameCoversAControl) {
    rt::GameObject* cloud = engine->Find("Canvas/Cloud");
    ASSERT_NE(cloud, nullptr);
    auto* anim = cloud->GetComponent<rt::AnimationPlayer>();
    ASSERT_NE(anim, nullptr);
    anim->Play("Text");
    for (int f = 0; f < 24; ++f) {
        ExpectClear(*cloud, "cloud frame " + std::to_string(f));
        engine->Frame();
    }
}

TEST_P(DressUpLayout, NoPreviewFrameCoversAControlInAnyCategory) {
    auto* view = engine->Find("Canvas/Doll")->GetComponent<LoadCharacterDressup>();
    rt::GameObject* preview = engine->Find("Canvas/Preview");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(preview, nullptr);
    for (int item : {1, 6, 12}) {
        view->LoadCloths2(item);
        for (int f = 0; f < 24; ++f) {
            ExpectClear(*preview, "preview of item " + std::to_string(item) + " frame " + std::to_string(f));
            engine->Frame();
        }
    }
}

TEST_P(DressUpLayout, NoControlCoversAnother) {
    for (std::size_t a = 0; a < controls.size(); ++a)
        for (std::size_t b = a + 1; b < controls.size(); ++b)
            EXPECT_FALSE(Overlap(controls[a].rect, controls[b].rect))
                << controls[a].path << " " << Show(controls[a].rect) << " and " << controls[b].path << " "
                << Show(controls[b].rect);
}

TEST_P(DressUpLayout, TheBonusSpinSitsBesideTheItemWheelClearOfItsLabels) {
    // Beside the disc, not on it: the disc is round, so the test is against its circle.
    const rt::Rect bonus = rt::ObjectGuiRect(*engine->Find("Canvas/ItemWheel/BonusSpin"), ScreenH);
    const rt::Rect disc = rt::ObjectGuiRect(*engine->Find("Canvas/ItemWheel/Disc"), ScreenH);
    const float cx = disc.x + disc.w / 2, cy = disc.y + disc.h / 2, r = disc.w / 2;
    const float nx = std::clamp(cx, bonus.x, bonus.x + bonus.w), ny = std::clamp(cy, bonus.y, bonus.y + bonus.h);
    EXPECT_GT(std::hypot(nx - cx, ny - cy), r) << Show(bonus) << " on the disc " << Show(disc);
    EXPECT_LT(std::hypot(nx - cx, ny - cy), r + 40) << Show(bonus) << " far from the disc " << Show(disc);
    for (const char* label : {"Canvas/ItemWheel/Hint", "Canvas/ItemMenu/Label"}) {
        const rt::Rect l = rt::ObjectGuiRect(*engine->Find(label), ScreenH);
        EXPECT_FALSE(Overlap(bonus, l)) << label << " " << Show(l);
    }
}

TEST_P(DressUpLayout, TheAlbumPanelsControlsStayClearOfEachOtherAndTheBannerStrip) {
    rt::GameObject* panel = nullptr;
    for (const auto& child : engine->Find("Canvas")->Children())
        if (child->Name() == "AlbumPanel") panel = child.get();
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    engine->Frame();
    std::vector<Named> album;
    for (const char* name : {"Prev", "Next", "Delete", "Wear", "Close", "Cover"}) {
        rt::GameObject* o = engine->Find(std::string("Canvas/AlbumPanel/") + name);
        ASSERT_NE(o, nullptr) << name;
        album.push_back({name, rt::ObjectGuiRect(*o, ScreenH)});
    }
    for (std::size_t a = 0; a < album.size(); ++a) {
        EXPECT_LE(album[a].rect.y + album[a].rect.h, ScreenH - 60.f) << album[a].path << " " << Show(album[a].rect);
        for (std::size_t b = a + 1; b < album.size(); ++b)
            EXPECT_FALSE(Overlap(album[a].rect, album[b].rect))
                << album[a].path << " " << Show(album[a].rect) << " and " << album[b].path << " " << Show(album[b].rect);
    }
}

TEST_P(DressUpLayout, ControlsLeaveTheBannerStripFree) {
    // The bottom banner takes about 50 to 60 pixels of the canvas.
    for (const Named& c : controls) EXPECT_LE(c.rect.y + c.rect.h, ScreenH - 60.f) << c.path << " " << Show(c.rect);
}

TEST_P(DressUpLayout, TheRoomSignShowsBesideTheHeadAndTheTabs) {
    // Where the room backgrounds put their sign (tools/artgen/ART.md): x 318..728, y 8..66 from the top.
    const rt::Rect sign{318, 8, 410, 58};
    const rt::Rect tabs = rt::ObjectGuiRect(*engine->Find("Canvas/ItemMenu/TopCover"), ScreenH);
    EXPECT_FALSE(Overlap(sign, tabs)) << Show(tabs);
    // The doll's head: canvas rows 70 (hair above the head top) to 216 (chin), across the face and hair.
    rt::GameObject* doll = engine->Find("Canvas/Doll");
    const rt::ScreenQuad q = rt::ObjectQuad(*doll);
    const float s = q.width / 400.f;
    const float top = ScreenH - (q.center.y + q.height / 2) + 70 * s;
    const rt::Rect head{q.center.x - 80 * s, top, 160 * s, (216 - 70) * s};
    EXPECT_FALSE(Overlap(sign, head)) << Show(head);
}

// The wheel screen: every control, shown as it is once a girl is chosen and dressed, clear of the others, of the hint
// and of the banner strip; every label inside the canvas.
class WheelLayout : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        app::RegisterGameTypes();
        rt::Log::SetEcho(false);
        CharacterInit::ResetStatics();
        rt::EngineOptions o;
        o.deterministic = true;
        o.pace = false;
        o.contentRoots = {DRESSUP_CONTENT_DIR};
        o.resourceRoots = {DRESSUP_GEN_DIR, std::string(DRESSUP_CONTENT_DIR) + "/text"};
        engine = std::make_unique<rt::Engine>(o);
        rt::Texts::SetLanguage(GetParam());
        ASSERT_EQ(rt::Texts::Language(), GetParam());
        engine->Scenes().LoadBuildList();
        const rt::SceneReport report = engine->Scenes().LoadNow("Wheel");
        ASSERT_TRUE(report.Ok()) << report.ToString();
        engine->Frame();
        rt::GameObject* canvas = engine->Roots().front().get();
        for (const auto& child : canvas->Children())
            if (child->Name() == "NextButton" || child->Name() == "ButtonReset") child->SetActive(true);
        engine->Frame();
    }
    void TearDown() override { CharacterInit::ResetStatics(); }
    Named At(const std::string& path) {
        rt::GameObject* o = engine->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return {path, o ? rt::ObjectGuiRect(*o, ScreenH) : rt::Rect{}};
    }
    std::unique_ptr<rt::Engine> engine;
};

TEST_P(WheelLayout, TheHomeButtonStaysClearOfEveryControlTheHintAndTheBannerStrip) {
    const Named home = At("Canvas/Home");
    std::vector<Named> others;
    for (const char* p : {"Canvas/WheelRoot/SpinButton", "Canvas/WheelRoot/Hint", "Canvas/NextButton",
                          "Canvas/ButtonReset", "Canvas/Title", "Canvas/Labels/Label0", "Canvas/Labels/Label1",
                          "Canvas/Labels/Label2", "Canvas/Labels/Label3"})
        others.push_back(At(p));
    EXPECT_GE(home.rect.x, 0.f);
    EXPECT_GE(home.rect.y, 0.f);
    // The disc is round: its square frame reaches the corner, the disc itself does not.
    const rt::Rect disc = At("Canvas/WheelRoot/Disc").rect;
    const float cx = disc.x + disc.w / 2, cy = disc.y + disc.h / 2;
    const float nx = std::clamp(cx, home.rect.x, home.rect.x + home.rect.w), ny = std::clamp(cy, home.rect.y, home.rect.y + home.rect.h);
    EXPECT_GT(std::hypot(nx - cx, ny - cy), disc.w / 2) << Show(home.rect) << " reaches the disc " << Show(disc);
    for (const Named& c : others) {
        EXPECT_FALSE(Overlap(home.rect, c.rect)) << Show(home.rect) << " covers " << c.path << " " << Show(c.rect);
        EXPECT_LE(c.rect.y + c.rect.h, ScreenH - 60.f) << c.path << " " << Show(c.rect);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, DressUpLayout, ::testing::ValuesIn(rt::Texts::Languages()),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(EveryLanguage, WheelLayout, ::testing::ValuesIn(rt::Texts::Languages()),
                         [](const auto& info) { return info.param; });

}  // namespace
