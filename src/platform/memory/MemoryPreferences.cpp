/*
 * Counts saves instead of writing anything, and lets the owner check the kind of a stored value.
 */
#include "platform/memory/MemoryPreferences.h"

namespace rt::memory {

bool MemoryPreferences::Save() {
    std::lock_guard lock(mutex);
    ++saves;
    return true;
}

int MemoryPreferences::SaveCount() const {
    std::lock_guard lock(mutex);
    return saves;
}

// False both for a missing key and for a value of another kind; the lookup adds no entry.
bool MemoryPreferences::HoldsInt(const std::string& key) const {
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    return it != values.end() && std::holds_alternative<std::int32_t>(it->second);
}

}  // namespace rt::memory
