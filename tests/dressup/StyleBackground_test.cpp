/*
 * Checks that a background picture follows the current girl's style, both when the component is
 * enabled and while frames run. It builds its own small engine, with no scene, and resets the
 * shared statics before and after.
 */
#include <gtest/gtest.h>

#include "dressup/CharacterInit.h"
#include "dressup/StyleBackground.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

namespace {

TEST(StyleBackground, FollowsTheCurrentGirlAndKeepsThePictureForAnIndexWithoutStyle) {
    rt::EngineOptions o;
    o.deterministic = true;
    o.pace = false;
    o.resourceRoots = {DRESSUP_GEN_DIR};
    rt::Engine engine(o);
    CharacterInit::ResetStatics();
    CharacterInit::CC = 1;
    rt::GameObject* bg = engine.CreateObject("Background");
    auto* image = bg->AddComponent<rt::Image>();
    auto* style = bg->AddComponent<StyleBackground>();
    const char* paths[] = {"Sprites/Backgrounds/bg-school", "Sprites/Backgrounds/bg-classy",
                           "Sprites/Backgrounds/bg-rock", "Sprites/Backgrounds/bg-retro"};
    for (int i = 0; i < 4; ++i) style->Backgrounds[i] = engine.GetResources().LoadSprite(paths[i]);
    // The pictures were assigned after the component was added, so it is switched off and on to
    // make it apply one.
    style->SetEnabled(false);
    style->SetEnabled(true);
    EXPECT_EQ(image->GetSprite().Path(), paths[1]) << "enabling shows the current style";

    struct Step {
        int cc;
        const char* shows;
    };
    // Index 4 comes right after 2 on purpose: it has no style, so the picture of 2 must remain.
    for (const Step s : {Step{2, paths[2]}, Step{4, paths[2]}, Step{3, paths[3]}, Step{0, paths[0]}}) {
        CharacterInit::CC = s.cc;
        engine.Frame();
        engine.Frame();
        EXPECT_EQ(image->GetSprite().Path(), s.shows) << "CC " << s.cc;
    }
    CharacterInit::ResetStatics();
}

}  // namespace
