// The settings panel's choice of language: the drop-down list on its own object names each language in
// itself, and a choice speaks at once and is kept for the next launches.
#pragma once

#include <string>

#include "platform/core/Component.h"

class LanguageChoice : public rt::Component {
public:
    // The preference-store record: the index of the chosen language in rt::Texts::Languages(). Without it
    // the game speaks the system's language.
    static inline const std::string LanguageKey = "Language";

    // Start-up, before the first scene: the stored choice, else the system's language, else English.
    static void ApplyAtStart();
    // The language that start-up would choose from these facts; a stored index that names no language is
    // logged and passed over.
    static std::string Choose(bool stored, int storedIndex, const std::string& systemTag);

    void OnFirstEnabled() override;
    void OnEnabled() override;

private:
    void ShowCurrent();
    bool syncing = false;
};

void RegisterLanguageChoice();
