/*
 * Advances an angle by 0.1 radian a step and maps its sine from -1..1 to an alpha of 0..1, keeping
 * the image's other colour channels.
 */
#include "dressup/AnimationBlink.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/core/Registry.h"

void AnimationBlink::OnStep() {
    if (Ung < 360.f)
        Ung += 0.1f;
    else
        Ung = 0;
    Gr = (std::sin(Ung) + 1.f) * 0.5f;
    if (auto* image = Object().GetComponent<rt::Image>()) {
        rt::Color c = image->GetColor();
        c.a = Gr;
        image->SetColor(c);
    }
}

void RegisterAnimationBlink() { rt::Registry::Global().Register<AnimationBlink>("AnimationBlink"); }
