// Preference store double: the in-memory store that also counts saves.
#pragma once

#include <string>

#include "platform/services/PreferenceMap.h"

namespace rt::test {

class MemoryPreferences : public PreferenceMap {
public:
    bool Save() override;

    int SaveCount() const;
    // Whether key holds an int (false for a float or no value).
    bool HoldsInt(const std::string& key) const;

private:
    int saves = 0;
};

}  // namespace rt::test
