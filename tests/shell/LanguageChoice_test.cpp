// The language at start-up and the settings panel's choice of it.
#include <gtest/gtest.h>

#include "platform/core/Texts.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "shell/LanguageChoice.h"
#include "support/ShellRig.h"

namespace {

using rt::test::ShellTest;

TEST(LanguageChoiceStart, TheStoredChoiceComesFirstThenTheSystemsLanguageThenEnglish) {
    struct Case {
        bool stored;
        int index;
        const char* system;
        const char* language;
    } cases[] = {
        {false, 0, "de_DE.UTF-8", "de"}, {false, 0, "", "en"},       {false, 0, "ja_JP.UTF-8", "en"},
        {true, 4, "de_DE.UTF-8", "ro"},  {true, 0, "fr_FR.UTF-8", "en"}, {true, 9, "es_ES.UTF-8", "es"},
        {true, -1, "", "en"},
    };
    // A valid stored index wins over the system: 4 gives ro on a German system, and 0 is a real
    // choice of English on a French one. The list has five entries, so 9 falls outside it and the
    // system's es is taken instead. From de_DE.UTF-8 only the language part counts, and ja, which
    // is not offered, ends at en.
    for (const Case& c : cases)
        EXPECT_EQ(LanguageChoice::Choose(c.stored, c.index, c.system), c.language) << c.stored << " " << c.index << " " << c.system;
}

const char* ChoiceScene = R"({ "objects": [
  { "name": "Title", "size": [400, 60], "components": [ { "type": "Text", "textId": "settings.title" } ] },
  { "name": "Language", "size": [300, 44], "components": [ { "type": "Dropdown" }, { "type": "LanguageChoice" } ] } ] })";

class LanguageChoiceTest : public ShellTest {};

TEST_F(LanguageChoiceTest, AChoiceSpeaksAtOnceAndIsStoredWhileBringingTheListInLineStoresNothing) {
    // Set before the scene loads, so the list has to move itself to index 2 without taking that
    // for a player's choice.
    rt::Texts::SetLanguage("fr");
    const rt::SceneReport r = engine->Scenes().LoadFromText(ChoiceScene, "choice");
    ASSERT_TRUE(r.Ok()) << r.ToString();
    Frames(1);
    rt::GameObject* language = engine->Find("Language");
    auto* list = language->GetComponent<rt::Dropdown>();
    auto* title = engine->Find("Title")->GetComponent<rt::Text>();
    EXPECT_EQ(list->Options(), (std::vector<std::string>{"English", "Deutsch", "Français", "Español", "Română"}));
    EXPECT_EQ(list->Value(), 2);
    EXPECT_EQ(title->GetText(), "Réglages");
    EXPECT_FALSE(prefs.HasKey(LanguageChoice::LanguageKey)) << "showing the language is no choice";

    // One change of the list has to do three things: switch the language, redraw texts already on
    // screen and store the index.
    list->SetValue(1);
    EXPECT_EQ(rt::Texts::Language(), "de");
    EXPECT_EQ(title->GetText(), "Einstellungen");
    EXPECT_EQ(prefs.GetInt(LanguageChoice::LanguageKey, -1), 1);

    // Chosen elsewhere meanwhile: the list shows it when it comes back, and stores nothing of its own.
    language->SetActive(false);
    rt::Texts::SetLanguage("ro");
    language->SetActive(true);
    Frames(1);
    EXPECT_EQ(list->Value(), 4);
    // Still the 1 chosen by hand, although the list now stands at 4.
    EXPECT_EQ(prefs.GetInt(LanguageChoice::LanguageKey, -1), 1);
    EXPECT_EQ(title->GetText(), "Setări");
}

}  // namespace
