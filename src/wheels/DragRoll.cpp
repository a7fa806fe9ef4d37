/*
 * Passes the start of a drag on to the parent's wheel, looked up afresh each time.
 */
#include "wheels/DragRoll.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "wheels/WheelSpinLS.h"

void DragRoll::OnBeginDrag(const rt::PointerEventData&) {
    rt::GameObject* parent = Object().Parent();
    WheelSpinLS* wheel = parent ? parent->GetComponent<WheelSpinLS>() : nullptr;
    if (!wheel) {
        rt::Log::Info("the parent of " + Object().Name() + " has no WheelSpinLS");
        return;
    }
    // A drag during a spin changes nothing: StartSpin returns at once while spining is set.
    wheel->StartSpin();
}

void RegisterDragRoll() { rt::Registry::Global().Register<DragRoll>("DragRoll"); }
