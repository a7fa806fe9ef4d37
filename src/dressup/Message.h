// The message cloud with the current girl's picture and a reset button shown only when she wears something.
#pragma once

#include <array>
#include <string>

#include "model/Wardrobe.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

class Message : public rt::Component {
public:
    rt::Handle<rt::GameObject> buttonReset;

    // Cloud pictures by character index.
    static inline const std::array<std::string, Wardrobe::GirlCount> Clouds =
        Wardrobe::GirlPaths("Sprites/butoane&co/norisor");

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
