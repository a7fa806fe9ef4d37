/*
 * Holds each preference as either an int or a float in one map, guarded by a mutex. Reads are
 * lenient in one direction: a stored int can be read as a float, but a stored float read as an int
 * gives the default. Saving writes nothing and only raises a counter.
 */
#include "support/MemoryPreferences.h"

namespace rt::test {

std::int32_t MemoryPreferences::GetInt(const std::string& key, std::int32_t def) {
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    return it != values.end() && std::holds_alternative<std::int32_t>(it->second) ? std::get<std::int32_t>(it->second)
                                                                                   : def;
}

float MemoryPreferences::GetFloat(const std::string& key, float def) {
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    if (it == values.end()) {
        return def;
    }
    // An int stored as 1 reads back as 1.0, so the key's presence decides here, not its type.
    if (const auto* i = std::get_if<std::int32_t>(&it->second)) {
        return static_cast<float>(*i);
    }
    return std::get<float>(it->second);
}

void MemoryPreferences::SetInt(const std::string& key, std::int32_t value) {
    std::lock_guard lock(mutex);
    // Replaces the type along with the value, so a key that held a float now holds an int.
    values[key] = value;
}

void MemoryPreferences::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(mutex);
    values[key] = value;
}

bool MemoryPreferences::HasKey(const std::string& key) {
    std::lock_guard lock(mutex);
    return values.count(key) != 0;
}

void MemoryPreferences::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex);
    values.erase(key);
}

void MemoryPreferences::DeleteAll() {
    std::lock_guard lock(mutex);
    values.clear();
}

bool MemoryPreferences::Save() {
    std::lock_guard lock(mutex);
    ++saves;
    return true;
}

int MemoryPreferences::SaveCount() const {
    std::lock_guard lock(mutex);
    return saves;
}

bool MemoryPreferences::HoldsInt(const std::string& key) const {
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    return it != values.end() && std::holds_alternative<std::int32_t>(it->second);
}

}  // namespace rt::test
