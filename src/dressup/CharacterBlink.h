// A girl's eyes: blinks every 5 to 8 seconds and, after a few blinks, a longer wink (on child 0's image).
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Sprite.h"

class CharacterBlink : public rt::Component {
public:
    // Seconds of frame time left until the next blink.
    float blinkInterval = 5;
    float durataWink = 3;
    // 0: first and last frame of a blink; 1: its middle frame.
    std::array<rt::Sprite, 2> BlinkSprites;
    rt::Sprite WinkSprite;
    // A due wink becomes an ordinary blink.
    bool StopWink = false;

    void OnFirstEnabled() override;
    void OnStep() override;
    // Winks now (blinks when StopWink) and draws the number of blinks before the next wink.
    void StartWink();

    bool Winking() const { return winking; }
    int WinkInterval() const { return winkInterval; }

private:
    rt::Routine Blink();
    rt::Routine Wink();
    bool winking = false;
    int winkInterval = 0;
};

void RegisterCharacterBlink();
