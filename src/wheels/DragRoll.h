// Starts the character-choice wheel (WheelSpinLS on the parent object) spinning when a drag begins on it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/EventSystem.h"

class DragRoll : public rt::Component, public rt::PointerHandler {
public:
    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const rt::PointerEventData& data) override;
};

void RegisterDragRoll();
