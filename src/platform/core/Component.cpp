/*
 * Passes a component's enable switch and routine calls on to the engine of its object; without an
 * object the switch is merely stored, starting a routine returns 0 and stopping one does nothing.
 */
#include "platform/core/Component.h"

#include "platform/core/EngineInternals.h"
#include "platform/core/GameObject.h"

namespace rt {

void Component::SetEnabled(bool on) {
    // Setting the same value again runs no hook.
    if (enabled == on) return;
    enabled = on;
    if (object) EngineInternals::OnComponentEnabledChanged(object->GetEngine(), *this);
}

bool Component::IsLive() const {
    return enabled && !destroying && object && object->ActiveInHierarchy() && !object->Destroying();
}

std::uint64_t Component::StartRoutine(Routine routine) {
    if (!object) return 0;
    return EngineInternals::StartRoutine(object->GetEngine(), *this, std::move(routine));
}

void Component::StopRoutine(std::uint64_t id) {
    if (object) EngineInternals::StopRoutine(object->GetEngine(), id);
}

}  // namespace rt
