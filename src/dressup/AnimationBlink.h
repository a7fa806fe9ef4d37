// Makes an image's opacity pulse smoothly, once about every 63 frames.
#pragma once

#include "platform/core/Component.h"

class AnimationBlink : public rt::Component {
public:
    void OnStep() override;

    float Phase() const { return Ung; }
    float Opacity() const { return Gr; }

private:
    float Ung = 0;
    float Gr = 0;
};

void RegisterAnimationBlink();
