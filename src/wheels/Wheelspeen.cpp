/*
 * Spins a disc and turns its resting angle into an item for the character view. A start draws a
 * random speed, derives the slow-down from it and raises the spin flag; the frame step then turns
 * and slows the disc until the stop speed, where it drops the flag and makes the pick. Speed,
 * slow-down and flag are static, so a running spin refuses a start from any other item wheel.
 */
#include "wheels/Wheelspeen.h"

#include <string>

#include "dressup/LoadCharacterDressup.h"
#include "wheels/WheelMotion.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/ui/Image.h"

float Wheelspeen::currentSpeed = 0;
float Wheelspeen::speedDecr = 0;
bool Wheelspeen::spining = false;

namespace {


// Holds KeepNumber up for exactly one call, even when the call throws.
class KeepNumberScope {
public:
    KeepNumberScope() { LoadCharacterDressup::KeepNumber = true; }
    // Writes false, not the earlier value, so one scope must not be opened inside another.
    ~KeepNumberScope() { LoadCharacterDressup::KeepNumber = false; }
    KeepNumberScope(const KeepNumberScope&) = delete;
    KeepNumberScope& operator=(const KeepNumberScope&) = delete;
};

}  // namespace

void Wheelspeen::ResetStatics() {
    currentSpeed = 0;
    speedDecr = 0;
    spining = false;
}

// A flag left up by a spin that was cut short would make Spin refuse later starts. speedDecr may
// stay as it is: Spin sets it before OnStep reads it.
void Wheelspeen::OnFirstEnabled() {
    currentSpeed = 0;
    spining = false;
}

void Wheelspeen::StartSpin() { Spin(false); }

void Wheelspeen::StartBonusSpin() { Spin(true); }

void Wheelspeen::ShowPicture() {
    const rt::Sprite& picture = bonus ? BonusPicture : FreePicture;
    if (!picture) return;
    if (auto* image = Object().GetComponent<rt::Image>()) image->SetSprite(picture);
}

void Wheelspeen::Spin(bool bonusSpin) {
    if (spining) return;
    spining = true;
    bonus = bonusSpin;
    ShowPicture();
    currentSpeed = Object().GetEngine().Rng().Range(initialSpeedMin, initialSpeedMax);
    // Must follow the draw, as it is a share of the starting speed: a start of 10 at 20 percent
    // would lose 2 per second.
    speedDecr = currentSpeed * WheelMotion::SlowDownPercent / 100;
    if (Prot)
        Prot->SetActive(true);
    else
        rt::Log::Info("the item wheel's Prot is not set");
}

void Wheelspeen::OnStep() {
    if (!spining) {
        if (hintHiddenFor < 0) return;
        hintHiddenFor += Object().GetEngine().DeltaTime();
        if (hintHiddenFor < WheelMotion::HintBackSeconds) return;
        ShowHint(true);
        hintHiddenFor = -1;
        return;
    }
    // Turns before slowing, so the pick below reads the angle after the last turn.
    Object().Rotate(-currentSpeed);
    currentSpeed -= Object().GetEngine().DeltaTime() * speedDecr;
    if (currentSpeed > WheelMotion::StopSpeed) return;
    spining = false;
    PickItem();
    ShowHint(false);
    hintHiddenFor = 0;
}

void Wheelspeen::ShowHint(bool on) {
    rt::GameObject* parent = Object().Parent();
    if (parent && WheelMotion::HiddenWhenStopped < parent->ChildCount())
        parent->Child(WheelMotion::HiddenWhenStopped)->SetActive(on);
    else
        rt::Log::Info("the item wheel's parent has no child " + std::to_string(WheelMotion::HiddenWhenStopped) +
                      " to show or hide");
}

// Eight sectors of about 45 degrees; item 1 wraps around 0. The borders are those the disc was designed with,
// uneven by a degree or so, and tools/artgen paints the numbers' wedges at them.
int Wheelspeen::ItemOf(float a) {
    // Expects 0 to 360. The borders rise, so each test needs only its upper one: 21.5 gives 2,
    // while exactly 338 falls through to 8.
    if (a < 21.5f || a > 338) return 1;
    if (a < 65.5f) return 2;
    if (a < 110) return 3;
    if (a < 155) return 4;
    if (a < 200.5f) return 5;
    if (a < 246) return 6;
    if (a < 291) return 7;
    return 8;
}

void Wheelspeen::PickItem() {
    auto* view = Pers ? Pers->GetComponent<LoadCharacterDressup>() : nullptr;
    if (view) {
        KeepNumberScope keep;
        // The bonus disc pairs sectors: at 100 degrees ItemOf gives 3, so the bonus item is 8 + (3
        // + 1) / 2 = 10.
        const int item = bonus ? BonusItemOf(Object().Rotation()) : ItemOf(Object().Rotation());
        if (bonus) rt::Log::Info("the bonus spin picked item " + std::to_string(item));
        view->LoadCloths2(item);
    } else {
        rt::Log::Info("the item wheel's Pers has no LoadCharacterDressup to receive the item");
    }
    // Outside the view check, so the screen is released even when nothing could receive the item.
    if (Prot) Prot->SetActive(false);
}

void RegisterWheelspeen() {
    rt::Registry::Global()
        .Register<Wheelspeen>("Wheelspeen")
        .Field("initialSpeedMin", &Wheelspeen::initialSpeedMin)
        .Field("initialSpeedMax", &Wheelspeen::initialSpeedMax)
        .Field("Pers", &Wheelspeen::Pers)
        .Field("Prot", &Wheelspeen::Prot)
        .Field("FreePicture", &Wheelspeen::FreePicture)
        .Pictures()
        .Field("BonusPicture", &Wheelspeen::BonusPicture)
        .Pictures()
        .Op("StartSpin", &Wheelspeen::StartSpin)
        .Op("StartBonusSpin", &Wheelspeen::StartBonusSpin);
}
