// The count of button presses that the interstitial rule reads and resets. GeneralManager carries it under
// its own name, GeneralManager::NrClickuri, with the other game-wide settings.
#pragma once

#include <cstdint>

class ClickCounter {
public:
    static std::int32_t NrClickuri;
};
