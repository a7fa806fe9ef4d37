// The bar of eight category tabs; owns the current category that an item choice writes.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

class SelectMenuScript : public rt::Component {
public:
    // Per tab, by category number - 1: the tab sprite's path without its suffix.
    std::vector<std::string> NumeButoane;
    std::string TerminatieOn;
    std::string TerminatieOff;
    // The item-button grid; its children are the item buttons.
    rt::Handle<rt::GameObject> Chenar;
    // 1: a tab change refreshes the grid; anything else leaves it.
    int IdFunction = 1;

    // Current category 1 to 8 (1 hair, 2 dress, 3 top, 4 skirt, 5 trousers, 6 shoes, 7 bag, 8 necklace).
    static int CurrentMenu;
    static void ResetStatics();

    void OnFirstEnabled() override;
    // Bound to the tab buttons; ID is the tab's category number.
    void ChangeSelected(int ID);

private:
    void SetTab(int category, const std::string& suffix);
};

void RegisterSelectMenuScript();
