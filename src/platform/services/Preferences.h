// The persistent key-value store of integer and float settings.
#pragma once

#include <cstdint>
#include <string>

namespace rt {

// Any thread (implementations lock). A key holds one value, either an int or a float; setting
// either kind replaces what the key held.
// Cross-kind reads: GetFloat of an int key gives the int converted to float; GetInt of a float
// key gives def (a float is never truncated into an int).
class Preferences {
public:
    virtual ~Preferences() = default;
    virtual std::int32_t GetInt(const std::string& key, std::int32_t def = 0) = 0;
    virtual float GetFloat(const std::string& key, float def = 0.0f) = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Main thread. Writes the store to disk: at once, or (a store in the data folder) off the frame with
    // the data folder's other writes, durable once DataFolder::FinishWrites returns. A failure is logged
    // and the values stay in memory; false when it is known at once.
    virtual bool Save() = 0;
};

}  // namespace rt
