/*
 * Fades its object out over Tranzition::FadeSeconds if the scene was reached by a fade, otherwise
 * switches it off at once.
 */
#include "shell/SceneFadeIn.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "shell/Tranzition.h"

void SceneFadeIn::OnFirstEnabled() {
    const bool fade = Tranzition::Arriving == Tranzition::Arrival::Fade;
    // The arrival is used up here, so it cannot start a fade in a later scene.
    Tranzition::Arriving = Tranzition::Arrival::None;
    if (!fade) {
        Object().SetActive(false);
        return;
    }
    Object().Animated().alpha = 1;
    StartRoutine(FadeOut());
}

rt::Routine SceneFadeIn::FadeOut() {
    rt::Engine& engine = Object().GetEngine();
    double shown = 0;
    while (shown < Tranzition::FadeSeconds) {
        co_await rt::NextFrame();
        shown += engine.DeltaTimeExact();
        // With FadeSeconds at 0.5, 0.2 s gives alpha 0.6; max stops a long frame going below 0.
        Object().Animated().alpha = static_cast<float>(std::max(0.0, 1 - shown / Tranzition::FadeSeconds));
    }
    Object().SetActive(false);
}

void RegisterSceneFadeIn() { rt::Registry::Global().Register<SceneFadeIn>("SceneFadeIn"); }
