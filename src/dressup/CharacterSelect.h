// Name-plate selector: steps the current girl's index with next and previous buttons.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/Wardrobe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"

class CharacterSelect : public rt::Component {
public:
    // Name-plate sprites by character index; the last girl has a plate but no roster record, so the
    // selector never steps to it.
    std::array<std::string, Wardrobe::GirlCount> Names = Wardrobe::GirlPaths("Sprites/butoane&co/", "LS");
    rt::Handle<rt::Image> Name;

    void OnFirstEnabled() override;

    // What the dress-up screen shows of girl cc as it opens on her or steps to her (on the first tab):
    // her layers as she is dressed, her cloud and portrait, and the first tab's items in her style.
    static std::vector<std::string> GirlPictures(int cc);

    // Step the current girl through the roster's four, 0 to 3, round in both directions.
    void NextCharacter();
    void PrevCharacter();
    // Blanks the current girl's record; the view shows it when next drawn.
    void CharacterReset();
    // Shows the current girl's name plate (after another part of the screen switched girls).
    void ShowName();

private:
    void LoadAll() {}
};

void RegisterCharacterSelect();
