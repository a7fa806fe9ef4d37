/*
 * Keeps each key's value as an int or a float in one map and holds mutex around every access to
 * the map and to dirty. Changes raise dirty, and nothing here lowers it.
 */
#include "platform/services/PreferenceMap.h"

#include <cmath>

#include "platform/core/Log.h"

namespace rt {

std::int32_t PreferenceMap::GetInt(const std::string& key, std::int32_t def) {
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    if (it == values.end() || !std::holds_alternative<std::int32_t>(it->second)) {
        return def;
    }
    return std::get<std::int32_t>(it->second);
}

float PreferenceMap::GetFloat(const std::string& key, float def) {
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    if (it == values.end()) {
        return def;
    }
    if (const auto* i = std::get_if<std::int32_t>(&it->second)) {
        return static_cast<float>(*i);
    }
    // The variant has two kinds, so what is not an int is a float and get cannot throw.
    return std::get<float>(it->second);
}

void PreferenceMap::SetInt(const std::string& key, std::int32_t value) {
    std::lock_guard lock(mutex);
    // Assigning replaces the held kind too; dirty is set even when the value is the same.
    values[key] = value;
    dirty = true;
}

void PreferenceMap::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::Error("Preference " + key + " not set: the value is not a finite number");
        return;
    }
    std::lock_guard lock(mutex);
    values[key] = value;
    dirty = true;
}

bool PreferenceMap::HasKey(const std::string& key) {
    std::lock_guard lock(mutex);
    return values.count(key) != 0;
}

void PreferenceMap::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex);
    // Erasing an absent key leaves dirty as it was, and |= keeps a change noted earlier.
    dirty |= values.erase(key) != 0;
}

void PreferenceMap::DeleteAll() {
    std::lock_guard lock(mutex);
    // Must come before clear, after which the map is empty and the change would go unnoticed.
    dirty |= !values.empty();
    values.clear();
}

}  // namespace rt
