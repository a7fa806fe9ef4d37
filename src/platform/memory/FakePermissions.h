// Permissions in memory: a settable set of held permissions; requests wait until the owner answers.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/services/Permissions.h"

namespace rt::memory {

class FakePermissions : public Permissions {
public:
    bool HasPermission(const std::string& name) override { return held.count(name) != 0; }
    void RequestPermission(const std::string& name, std::function<void()> onAllow,
                           std::function<void()> onDeny) override;

    void Grant(const std::string& name) { held.insert(name); }
    void Revoke(const std::string& name) { held.erase(name); }
    // Answers every waiting request: allow grants the permission and runs onAllow, else onDeny.
    void AnswerAll(bool allow);

    std::vector<std::string> Requested() const { return requested; }
    std::size_t Waiting() const { return waiting.size(); }

private:
    struct Request {
        std::string name;
        std::function<void()> onAllow;
        std::function<void()> onDeny;
    };
    std::set<std::string> held;
    std::vector<std::string> requested;
    std::vector<Request> waiting;
};

}  // namespace rt::memory
