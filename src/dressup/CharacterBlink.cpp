/*
 * Plays the eye image's closing and opening as routines started by a countdown. OnStep starts
 * Blink each time blinkInterval runs out, until winkInterval has dropped below zero and StartWink
 * takes its turn. Wink raises the winking flag, which keeps OnStep from starting another routine
 * over it.
 */
#include "dressup/CharacterBlink.h"

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace {

rt::Handle<rt::Image> EyeImage(rt::GameObject& object) {
    rt::Image* image = object.ChildCount() > 0 ? object.Child(0)->GetComponent<rt::Image>() : nullptr;
    if (!image) rt::Log::Info(object.Name() + " has no blink image on child 0");
    return rt::Handle<rt::Image>(image);
}

}  // namespace

void CharacterBlink::OnFirstEnabled() { winkInterval = Object().GetEngine().Rng().RangeInt(2, 4); }

void CharacterBlink::OnStep() {
    blinkInterval -= Object().GetEngine().DeltaTime();
    // The countdown goes on during a wink, so a blink that falls due meanwhile starts once the
    // flag drops.
    if (blinkInterval > 0 || winking) return;
    rt::Random& rng = Object().GetEngine().Rng();
    blinkInterval = rng.Range(5.f, 8.f);
    // A winkInterval of 2 gives blinks at 2, 1 and 0; the next expiry finds -1 and winks.
    if (winkInterval < 0) {
        StartWink();
        blinkInterval = static_cast<float>(rng.RangeInt(3, 7));
    } else {
        StartRoutine(Blink());
        winkInterval -= 1;
    }
}

void CharacterBlink::StartWink() {
    StartRoutine(StopWink ? Blink() : Wink());
    winkInterval = Object().GetEngine().Rng().RangeInt(2, 4);
}

rt::Routine CharacterBlink::Blink() {
    rt::Handle<rt::Image> eye = EyeImage(Object());
    if (!eye) co_return;
    eye->SetEnabled(true);
    eye->SetSprite(BlinkSprites[0]);
    co_await rt::Seconds(0.1);
    // Tested again after each wait, because the image may be gone when the routine resumes.
    if (!eye) co_return;
    eye->SetSprite(BlinkSprites[1]);
    co_await rt::Seconds(0.1);
    if (!eye) co_return;
    eye->SetSprite(BlinkSprites[0]);
    co_await rt::Seconds(0.1);
    if (eye) eye->SetEnabled(false);
}

rt::Routine CharacterBlink::Wink() {
    rt::Handle<rt::Image> eye = EyeImage(Object());
    if (!eye) co_return;
    eye->SetEnabled(true);
    // Raised only once the image is found: returning early with the flag up would stop OnStep's
    // blinking for good.
    winking = true;
    eye->SetSprite(WinkSprite);
    co_await rt::Seconds(durataWink);
    if (eye) eye->SetEnabled(false);
    winking = false;
}

void RegisterCharacterBlink() {
    rt::Registry::Global()
        .Register<CharacterBlink>("CharacterBlink")
        .Field("blinkInterval", &CharacterBlink::blinkInterval)
        .Field("durataWink", &CharacterBlink::durataWink)
        .Field("BlinkSprites", &CharacterBlink::BlinkSprites)
        .Field("WinkSprite", &CharacterBlink::WinkSprite)
        .Field("StopWink", &CharacterBlink::StopWink)
        .Op("StartWink", &CharacterBlink::StartWink);
}
