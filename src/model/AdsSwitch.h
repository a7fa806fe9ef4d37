// The game-wide ads switch that the shell's key handling and transitions and the scene banner switches read.
// GeneralManager carries it under its own name, GeneralManager::ActiveAds.
#pragma once

class AdsSwitch {
public:
    // Nothing in the game changes it at run time.
    static bool ActiveAds;
};
