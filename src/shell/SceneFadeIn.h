// The other half of a scene change: the new scene starts under the transition's picture and fades it away, so the
// change never cuts; after an interstitial, or on a first scene, it shows the scene at once.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class SceneFadeIn : public rt::Component {
public:
    void OnFirstEnabled() override;

private:
    rt::Routine FadeOut();
};

void RegisterSceneFadeIn();
