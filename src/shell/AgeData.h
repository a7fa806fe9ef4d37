// The once-only age gate: asks the date of birth, stores the age and starts the ads manager with the
// child-directed flag and the consent that follow from it.
#pragma once

#include <cstdint>
#include <string>

#include "model/AgeState.h"
#include "platform/core/Component.h"
#include "platform/ui/Dropdown.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Resources.h"
#include "platform/ui/Text.h"

// The age gate's class-wide answer (IsActive, Age, IsUnderage) lives in the game model, so that the ads
// manager reads it without depending on this component.
class AgeData : public rt::Component, public AgeState {
public:
    rt::Handle<rt::GameObject> agePanel;
    rt::Handle<rt::Dropdown> yearDropdown;
    rt::Handle<rt::Dropdown> monthDropdown;
    rt::Handle<rt::Dropdown> dayDropdown;
    rt::Handle<rt::GameObject> incorrectPanel;
    rt::Handle<rt::Text> incorrectText;
    std::int32_t ageCutoff = 13;
    rt::AudioClip buttonSFX;

    static inline const std::string ageKey = "Age";
    static void ResetStatics();

    // The chosen year, month and day, or today's where nothing is chosen.
    int Year() const;
    int Month() const;
    int Day() const;

    bool Load();
    void GenerateDayDropDown(int _value);
    void OnPressOk();
    void OnPressCancel();
    std::string GenerateIncorrectMessage() const;
    // The id of the notice for the missing parts in the language tables ("" when nothing is missing).
    std::string IncorrectMessageId() const;
    void RemovePanel();
    void PlayButtonSFX();

    void OnFirstEnabled() override;
    void OnEnabled() override;
    // The back key must come back however the gate goes away: hidden, destroyed, or its scene replaced.
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    // This gate holds IsActive (it is up and asking).
    bool asking = false;
    bool removed = false;
};

void RegisterAgeData();
