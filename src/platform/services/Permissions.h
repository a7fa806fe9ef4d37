// Runtime permissions (the storage permission the photo capture needs).
#pragma once

#include <functional>
#include <string>

namespace rt {

// Main thread.
class Permissions {
public:
    virtual ~Permissions() = default;
    virtual bool HasPermission(const std::string& name) = 0;
    // Asks for the permission. The answer comes later, never inside the call: onAllow or onDeny
    // (either may be empty) runs on the main thread from the main-thread queue.
    virtual void RequestPermission(const std::string& name, std::function<void()> onAllow,
                                   std::function<void()> onDeny) = 0;
};

}  // namespace rt
