// The item wheel: a disc that spins to a random item of the category on show and opens its preview.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

class Wheelspeen : public rt::Component {
public:
    // Degrees per frame; the scene sets both.
    float initialSpeedMin = 0;
    float initialSpeedMax = 0;
    // The dressed-character view (LoadCharacterDressup) that receives the pick.
    rt::Handle<rt::GameObject> Pers;
    // Shown while the disc spins, so nothing else can be pressed.
    rt::Handle<rt::GameObject> Prot;

    // Shared by every item wheel, apart from the character wheel's.
    static float currentSpeed;
    static float speedDecr;
    static bool spining;
    static void ResetStatics();

    void OnFirstEnabled() override;
    void OnStep() override;

    // Starts a spin unless one is running.
    void StartSpin();

    // Item number (1 to 8) in the sector of wheel angle a.
    static int ItemOf(float a);

private:
    void PickItem();
    void ShowHint(bool on);
    // Seconds at rest since a spin hid the hint; -1 while it shows.
    float hintHiddenFor = -1;
};

void RegisterWheelspeen();
