// Permissions on the desktop: granted, denied, or a simulated prompt that the player allows.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/MainThreadQueue.h"
#include "platform/services/Permissions.h"

namespace rt::desktop {

enum class PermissionMode { Granted, Denied, Prompt };
// "granted", "denied" or "prompt"; nothing for any other text.
std::optional<PermissionMode> ParsePermissionMode(const std::string& text);

// Granted: every permission is held; a request runs onAllow at the next queue drain.
// Denied: none is held; a request runs onDeny at the next queue drain.
// Prompt: none is held at first. A request shows the prompt (a log line) and the player's
// "allow" arrives answerDrains drains of the main-thread queue later (12 by default, half a
// second at 24 frames a second): from that drain on the permission is held and onAllow runs.
// So a check 0.1 s after the first request still sees it missing. Requests while the prompt is
// up join that answer; requests once it is held run onAllow at the next drain.
class DesktopPermissions : public Permissions {
public:
    explicit DesktopPermissions(PermissionMode mode, MainThreadQueue& queue = MainQueue(), int answerDrains = 12);
    ~DesktopPermissions() override;

    bool HasPermission(const std::string& name) override;
    void RequestPermission(const std::string& name, std::function<void()> onAllow,
                           std::function<void()> onDeny) override;

private:
    struct State;
    std::shared_ptr<State> state;
};

}  // namespace rt::desktop
