// Scene background that follows the current girl's style (school, classy, rock, retro).
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Sprite.h"

// Sits on an object with an Image; whenever the current character index changes (the wheel, the
// name-plate arrows) the image shows that style's background. An index without a style keeps the
// last picture.
class StyleBackground : public rt::Component {
public:
    std::array<rt::Sprite, 4> Backgrounds;

    void OnEnabled() override;
    void OnStep() override;

private:
    void Show();
    int shown = -1;
};

void RegisterStyleBackground();
