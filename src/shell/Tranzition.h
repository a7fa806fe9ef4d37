// The transition overlay: shown while a change to a scene of the build list waits, with an interstitial first
// when the click counter allows it.
#pragma once

#include <cstdint>

#include "model/SceneRequest.h"
#include "platform/core/Component.h"
#include "platform/core/Sprite.h"
#include "platform/core/Routine.h"

// SceneIDs lives in the game model (SceneRequest), so that the older interstitial controller (AdMob2) reads it
// without depending on this component.
class Tranzition : public rt::Component, public SceneRequest {
public:
    // True: a 2-second wait and an interstitial may show; false: half a second and never an ad.
    bool PlayAdd = false;
    // What the overlay shows once an interstitial has closed, while the next scene loads: no logo after an ad.
    rt::Sprite AfterAdPicture;

    // SceneIDs: the build index asked for by the latest LoadNextScene; kept across scene loads.
    static void ResetStatics();

    static constexpr double ShortWait = 0.5;
    static constexpr double AdWait = 2.0;
    // A wait used up to within a microsecond is over, so 0.5 s at 24 frames a second is 12 frames, not 13.
    static constexpr double WaitSlack = 1e-6;

    // Switches the overlay on, remembers the index and starts the wait.
    void LoadNextScene(int SceneID);

    // The overlay fades in over this time at the start of the wait, and the next scene fades it out again
    // (SceneFadeIn), so a scene change never cuts.
    static constexpr double FadeSeconds = 0.3;
    // How the scene being loaded was reached: through a plain wait (it fades in), after an interstitial (it shows at
    // once: the ad was the break), or neither (a first scene, a scene loaded by other means).
    enum class Arrival { None, Fade, AfterAd };
    static Arrival Arriving;

private:
    rt::Routine IndexTransition();
};

void RegisterTranzition();
