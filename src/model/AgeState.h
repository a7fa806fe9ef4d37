// The age gate's answer, which the ads manager reads for the child-directed flag and the consent.
// AgeData carries it under its own names: AgeData::IsActive, AgeData::Age, AgeData::IsUnderage.
#pragma once

#include <cstdint>

class AgeState {
public:
    // True while the age question is on screen.
    static bool IsActive;
    static std::int32_t Age;
    static bool IsUnderage;
};
