// Name-plate selector: steps the current girl's index with next and previous buttons.
#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"

class CharacterSelect : public rt::Component {
public:
    // Name-plate sprites by character index; index 4 has a plate but no roster record, so the
    // selector never steps to it.
    std::array<std::string, 5> Names = {"Sprites/butoane&co/AmeliaLS", "Sprites/butoane&co/ElleLS",
                                        "Sprites/butoane&co/LydiaLS", "Sprites/butoane&co/MiaLS",
                                        "Sprites/butoane&co/VioletLS"};
    rt::Handle<rt::Image> Name;

    void OnFirstEnabled() override;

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
