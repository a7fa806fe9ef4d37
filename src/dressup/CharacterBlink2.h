// The blink timers of CharacterBlink without any picture, for screens whose girl does not blink.
#pragma once

#include "platform/core/Component.h"

class CharacterBlink2 : public rt::Component {
public:
    float blinkInterval = 5;

    void OnStep() override;
    void StartWink() {}

    int WinkInterval() const { return winkInterval; }

private:
    int winkInterval = 0;
};

void RegisterCharacterBlink2();
