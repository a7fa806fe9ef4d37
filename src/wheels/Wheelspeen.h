// The item wheel: a disc that spins to a random item of the category on show and opens its preview.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Sprite.h"

class Wheelspeen : public rt::Component {
public:
    // Degrees per frame; the scene sets both.
    float initialSpeedMin = 0;
    float initialSpeedMax = 0;
    // The dressed-character view (LoadCharacterDressup) that receives the pick.
    rt::Handle<rt::GameObject> Pers;
    // Shown while the disc spins, so nothing else can be pressed.
    rt::Handle<rt::GameObject> Prot;
    // The disc's pictures: the free wheel's items 1 to 8, and the bonus spin's rarer items 9 to 12.
    rt::Sprite FreePicture;
    rt::Sprite BonusPicture;

    // Shared by every item wheel, apart from the character wheel's.
    static float currentSpeed;
    static float speedDecr;
    static bool spining;
    static void ResetStatics();

    void OnFirstEnabled() override;
    void OnStep() override;

    // Starts a spin unless one is running.
    void StartSpin();
    // The reward of the bonus spin: a spin of the bonus disc, which picks one of the rarer items 9 to 12 that the free
    // spin never gives. The bonus disc stays on show until the next free spin.
    void StartBonusSpin();

    // Item number (1 to 8) in the sector of wheel angle a.
    static int ItemOf(float a);
    // Item number (9 to 12) of the bonus disc at wheel angle a: each over two sectors of the free disc.
    static int BonusItemOf(float a) { return 8 + (ItemOf(a) + 1) / 2; }

private:
    void Spin(bool bonusSpin);
    void ShowPicture();
    void PickItem();
    bool bonus = false;
    void ShowHint(bool on);
    // Seconds at rest since a spin hid the hint; -1 while it shows.
    float hintHiddenFor = -1;
};

void RegisterWheelspeen();
