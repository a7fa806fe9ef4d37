// The preference store in memory: the preference map that also counts saves.
#pragma once

#include <string>

#include "platform/services/PreferenceMap.h"

namespace rt::memory {

class MemoryPreferences : public PreferenceMap {
public:
    bool Save() override;

    int SaveCount() const;
    // Whether key holds an int (false for a float or no value).
    bool HoldsInt(const std::string& key) const;

private:
    int saves = 0;
};

}  // namespace rt::memory
