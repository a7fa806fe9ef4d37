// Blocks a group of buttons for a moment after any of them is tapped, so a double tap cannot fire twice.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

class ButtonsCooldown : public rt::Component {
public:
    std::vector<rt::Handle<rt::GameObject>> Butoane;
    float TimeDisabled = 0.3f;
    float TimeCD = 0;
    bool enabledO = true;

    void CoolDown();
    void Restore();

    void OnFirstEnabled() override;
    void OnStep() override;
};

void RegisterButtonsCooldown();
