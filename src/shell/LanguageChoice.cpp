/*
 * Picks the language at start-up and lets a drop-down list change it later. ApplyAtStart collects
 * the stored index and the system's tag, and Choose decides between them. The list's listener sets
 * and stores a new choice, while ShowCurrent brings the list in line with the language in use.
 * Stored index, list row and position in rt::Texts::Languages() are one number, so reordering that
 * list changes what stored choices mean.
 */
#include "shell/LanguageChoice.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/core/Texts.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Dropdown.h"

namespace {

// An unknown code gives 0, the first language, so the caller gets a row number in every case.
int IndexOf(const std::string& code) {
    const std::vector<std::string>& all = rt::Texts::Languages();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == code) return static_cast<int>(i);
    return 0;
}

}  // namespace

std::string LanguageChoice::Choose(bool stored, int storedIndex, const std::string& systemTag) {
    const std::vector<std::string>& all = rt::Texts::Languages();
    if (stored) {
        // Both ends are checked before the cast: with five languages, -1 and 5 are passed over and
        // 4 is the last one accepted.
        if (storedIndex >= 0 && storedIndex < static_cast<int>(all.size())) return all[static_cast<std::size_t>(storedIndex)];
        rt::Log::Info("the stored language " + std::to_string(storedIndex) + " is none the game speaks; using the system's");
    }
    const std::string system = rt::Texts::LanguageOfTag(systemTag);
    return system.empty() ? "en" : system;
}

void LanguageChoice::ApplyAtStart() {
    rt::Preferences* prefs = rt::Service<rt::Preferences>::Get();
    rt::AppInfo* app = rt::Service<rt::AppInfo>::Get();
    // Without a preferences service nothing counts as stored, and without an application service
    // the system's tag is empty.
    const bool stored = prefs && prefs->HasKey(LanguageKey);
    // A float under the key reads as the default, which names no language.
    const int index = stored ? prefs->GetInt(LanguageKey, -1) : -1;
    const std::string language = Choose(stored, index, app ? app->SystemLanguage() : std::string());
    rt::Texts::SetLanguage(language);
    rt::Log::Info("Speaking " + language + (stored && index >= 0 ? " (the player's choice)" : " (the system's language)"));
}

void LanguageChoice::OnFirstEnabled() {
    rt::Dropdown* list = Object().GetComponent<rt::Dropdown>();
    if (!list) {
        rt::Log::Info("no drop-down list for the language choice on \"" + Object().Path() + "\"");
        return;
    }
    std::vector<std::string> names;
    // A language without a name of its own is listed by its code rather than left out, which would
    // shift the rows after it.
    for (const std::string& code : rt::Texts::Languages()) names.push_back(rt::Texts::Find(code, "language.name").value_or(code));
    list->SetOptions(std::move(names));
    // Runs before the listener is added, so this first alignment cannot be taken for a choice.
    ShowCurrent();
    const rt::Handle<LanguageChoice> self(this);
    list->AddListener([self](int index) {
        const std::vector<std::string>& all = rt::Texts::Languages();
        LanguageChoice* choice = self.Get();
        if (!choice || choice->syncing || index < 0 || index >= static_cast<int>(all.size())) return;
        rt::Texts::SetLanguage(all[static_cast<std::size_t>(index)]);
        if (rt::Preferences* prefs = rt::Service<rt::Preferences>::Get()) prefs->SetInt(LanguageKey, index);
    });
}

// Another scene's panel may have changed the language since this one was last open.
void LanguageChoice::OnEnabled() { ShowCurrent(); }

void LanguageChoice::ShowCurrent() {
    rt::Dropdown* list = Object().GetComponent<rt::Dropdown>();
    // The list may still be empty when OnEnabled calls this; OnFirstEnabled calls it again after
    // filling the list.
    if (!list || list->Options().empty()) return;
    const int index = IndexOf(rt::Texts::Language());
    if (list->Value() == index) return;
    // Bringing the list in line is no choice of the player's: nothing is stored.
    syncing = true;
    list->SetValue(index);
    // Left set, the flag would make the listener ignore the player's own choices.
    syncing = false;
}

void RegisterLanguageChoice() { rt::Registry::Global().Register<LanguageChoice>("LanguageChoice"); }
