// Help for children who cannot read yet: a hand that points at the first tap of each step on a screen until it has
// been done once, while the icon it points at wobbles a little; each step done is kept in the preferences.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

class PointingHand : public rt::Component {
public:
    // The steps in order: what to tap, and the preference key that says it has been done (1). A step shows only
    // while its control is on screen and usable, and once every step before it is done.
    std::vector<rt::Handle<rt::GameObject>> Targets;
    std::vector<std::string> Keys;
    // Panels that cover the screen (the album, the settings, a question): the hand waits while one is open.
    std::vector<rt::Handle<rt::GameObject>> Covers;
    // How far the hand bobs towards what it points at, pixels, and how fast, bobs a second.
    float Bob = 12;
    float BobsPerSecond = 1.5f;

    void OnFirstEnabled() override;
    void OnStep() override;
    void OnDisabled() override;

    // The step the hand points at now, or -1 when every step is done or none is on screen.
    int Showing() const { return showing; }
    static bool Done(const std::string& key);

    // Degrees of the icon's wobble, either way.
    static constexpr float WobbleDegrees = 7;

private:
    void MarkDone(std::size_t step);
    void Show(int step);
    void StopWobble();
    int showing = -1;
    float time = 0;
    rt::Handle<rt::GameObject> wobbling;
};

void RegisterPointingHand();
