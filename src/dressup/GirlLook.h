// The current girl's own body (skin, face, eyes) and blink frames on a dressed-character view.
#pragma once

#include <array>

#include "dressup/CharacterBlink.h"
#include "model/Wardrobe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/core/Sprite.h"

// Sits on the view beside LoadCharacterDressup. Whenever the current character index changes (the
// wheel, the name-plate arrows) the body layer and the blink frames switch to that girl's; an index
// without a girl keeps the last ones. The garment layers are the view's business, not this one's.
class GirlLook : public rt::Component {
public:
    rt::Handle<rt::Image> Body;
    // Optional: the view's blinking eyes, whose frames follow the girl too.
    rt::Handle<CharacterBlink> Blink;
    std::array<rt::Sprite, Wardrobe::StyleCount> Bodies;
    std::array<rt::Sprite, Wardrobe::StyleCount> HalfEyes;
    std::array<rt::Sprite, Wardrobe::StyleCount> ClosedEyes;
    std::array<rt::Sprite, Wardrobe::StyleCount> WinkEyes;

    void OnEnabled() override;
    void OnStep() override;

private:
    void Show();
    int shown = -1;
};

void RegisterGirlLook();
