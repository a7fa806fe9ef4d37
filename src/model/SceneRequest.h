// The build index of the scene the latest index transition asked for: kept for the whole run, read by the
// transition's close action and by the older interstitial controller (AdMob2). Tranzition carries it under its own
// name, Tranzition::SceneIDs.
#pragma once

#include <cstdint>

class SceneRequest {
public:
    static std::int32_t SceneIDs;
};
