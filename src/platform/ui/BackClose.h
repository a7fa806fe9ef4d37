// Marks an open panel the back key closes: while its object is active, back runs onBack instead of asking to leave.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/EventBindings.h"

namespace rt {

class Engine;

class BackClose : public Component {
public:
    // Runs onBack of the topmost open one (the last in draw order); false when none is open.
    static bool CloseTopmost(Engine& engine);
    void Close() { onBack.Invoke(); }

    static void Register();

private:
    EventBindings onBack;
};

}  // namespace rt
