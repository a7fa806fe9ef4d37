// Scene background that follows the current girl's style (school, classy, rock, retro).
#pragma once

#include <array>
#include <string>

#include "model/Wardrobe.h"
#include "platform/core/Component.h"

// Sits on an object with an Image; whenever the current character index changes (the wheel, the
// name-plate arrows) the image shows that style's background. An index without a style keeps the
// last picture. Only the background shown is loaded; its neighbours are decoded ahead, for the arrows.
class StyleBackground : public rt::Component {
public:
    // Sprite paths, one per style.
    std::array<std::string, Wardrobe::StyleCount> Backgrounds;

    void OnEnabled() override;
    void OnStep() override;

private:
    void Show();
    int shown = -1;
};

void RegisterStyleBackground();
