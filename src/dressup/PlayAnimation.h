// The item-pick preview: shows the chosen item's picture with an animation; a tap puts the item on.
#pragma once

#include <array>
#include <string>

#include "model/Wardrobe.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

class PlayAnimation : public rt::Component {
public:
    int ItemID = 0;
    // The dressed-character view (LoadCharacterDressup).
    rt::Handle<rt::GameObject> Personaj;

    static const std::array<std::string, Wardrobe::StyleCount> NumeStyle;
    static const std::array<std::string, Wardrobe::CategoryCount> NumeButoane;

    void OnFirstEnabled() override;

    // Shows the preview of ItemID; remembers whether KeepNumber is held now.
    void StartAnimation();
    // Puts the previewed item on and hides the preview.
    void SelectCharacter();
    // Hides the preview without putting anything on.
    void StopAnim();

private:
    void ShowChildren(bool on);
    // Opened while KeepNumber was held (by the item wheel): the tap that follows puts the pick on
    // even when it is the item already worn, instead of taking it off.
    bool keepPick = false;
};

void RegisterPlayAnimation();
