// The message cloud with the current girl's picture and a reset button shown only when she wears something.
#pragma once

#include <array>
#include <string>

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

    // The portrait over the cloud's ring (child "Portrait") with the hair the girl wears: 0 her own, else 1 to 12.
    static std::string PortraitPath(int cc, int hair);

    void OnFirstEnabled() override;
    void OnStep() override;
    void ShowMessage();
    // Shows buttonReset only while a slot of the current girl's record is not 0.
    void CheckReset();

private:
    void PlayText();
    // Follows every way her hair changes (a tap, undo, the item wheel, a reset) without each one telling the cloud.
    void ShowPortrait();
    std::string shownPortrait;
};

void RegisterMessage();
