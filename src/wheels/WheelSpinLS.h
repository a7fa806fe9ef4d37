// The character-choice wheel: a disc with the four girls that spins to a random girl or turns to one chosen directly.
#pragma once

#include <array>

#include "model/Wardrobe.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

enum class DirectionLeft { left = 0, right = 1, stop = 2 };

class WheelSpinLS : public rt::Component {
public:
    // Degrees per frame; the scene sets both.
    float initialSpeedMin = 0;
    float initialSpeedMax = 0;
    // Labels by character index; each carries an AnimationPlayer with "Active" and "DefaultWheel".
    std::array<rt::Handle<rt::GameObject>, Wardrobe::StyleCount> Texte;
    // The dressed-character view (LoadCharacterDressup) of this screen.
    rt::Handle<rt::GameObject> Character;
    rt::Handle<rt::GameObject> ButtonReset;
    rt::Handle<rt::GameObject> NextButton;
    bool Autospin = true;
    bool ShowReset = false;
    float NormalizeAngle = RestAngle(0);
    // True while no turn is pending.
    bool Normalize = true;
    DirectionLeft Directions = DirectionLeft::stop;
    // Seconds at rest since a spin hid the hint; -1 while it shows.
    float hintHiddenFor = -1;

    // Shared by every wheel of this kind; reset when one is created.
    static float currentSpeed;
    static float speedDecr;
    static bool spining;
    // A girl was chosen in this run of the game: coming back to the wheel offers her at once.
    static bool Chosen;
    static void ResetStatics();

    void OnCreated() override;
    void OnFirstEnabled() override;
    void OnStep() override;

    // Starts a spin unless one is running.
    void StartSpin();
    // Chooses character i (0 to 3): current girl, labels, reset button, redraw.
    void ChangeSceneN(int i);
    // Requests a turn to character i's rest angle.
    void SetNormal(int i);
    // Clears the current girl's outfit and saves the roster.
    void ResetButton();

    // Character in the sector of wheel angle a.
    static int SectorOf(float a);
    // Rest angle of character i (Wardrobe::WheelRestAngle, where tools/artgen draws her).
    static float RestAngle(int i) { return static_cast<float>(Wardrobe::WheelRestAngle(i)); }

private:
    void GetElementAndUpdate();
    void GoToNormal();
    void PlayLabels(int active);
    void UpdateResetButton();
    void RedrawCharacter();
};

void RegisterWheelSpinLS();
