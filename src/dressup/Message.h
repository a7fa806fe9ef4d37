// The message cloud with the current girl's picture and a reset button shown only when she wears something.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

class Message : public rt::Component {
public:
    rt::Handle<rt::GameObject> buttonReset;

    // Cloud pictures by character index.
    static constexpr std::array<const char*, 5> Clouds = {
        "Sprites/butoane&co/norisorAmelia", "Sprites/butoane&co/norisorElle", "Sprites/butoane&co/norisorLydia",
        "Sprites/butoane&co/norisorMia", "Sprites/butoane&co/norisorViolet"};

    void OnFirstEnabled() override;
    void ShowMessage();
    // Shows buttonReset only while a slot of the current girl's record is not 0.
    void CheckReset();

private:
    void PlayText();
};

void RegisterMessage();
