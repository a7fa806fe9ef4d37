#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace rt {

void Component::SetEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    if (object) object->GetEngine().OnComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroying && object && object->ActiveInHierarchy() && !object->Destroying();
}

std::uint64_t Component::StartRoutine(Routine routine) {
    if (!object) return 0;
    return object->GetEngine().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(std::uint64_t id) {
    if (object) object->GetEngine().StopRoutine(id);
}

void Component::StopAllRoutines() {
    if (object) object->GetEngine().StopRoutinesOf(*this);
}

}  // namespace rt
