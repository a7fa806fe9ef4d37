// Preference store double: values in memory with the same cross-kind rules; counts saves.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <variant>

#include "platform/Preferences.h"

namespace rt::test {

class MemoryPreferences : public Preferences {
public:
    std::int32_t GetInt(const std::string& key, std::int32_t def = 0) override;
    float GetFloat(const std::string& key, float def = 0.0f) override;
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    bool Save() override;

    int SaveCount() const;
    // Whether key holds an int (false for a float or no value).
    bool HoldsInt(const std::string& key) const;

private:
    mutable std::mutex mutex;
    std::map<std::string, std::variant<std::int32_t, float>> values;
    int saves = 0;
};

}  // namespace rt::test
