// Preference values held in memory with the store's rules; the file store and test doubles build on it.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <variant>

#include "platform/services/Preferences.h"

namespace rt {

// Any thread. Save does nothing here; a store that writes somewhere overrides it. A NaN or infinite
// float is refused and logged.
class PreferenceMap : public Preferences {
public:
    std::int32_t GetInt(const std::string& key, std::int32_t def = 0) override;
    float GetFloat(const std::string& key, float def = 0.0f) override;
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    bool Save() override { return true; }

protected:
    using Values = std::map<std::string, std::variant<std::int32_t, float>>;
    // Guards values and dirty, for subclasses too.
    mutable std::mutex mutex;
    Values values;
    // Something changed since the flag was last cleared.
    bool dirty = false;
};

}  // namespace rt
