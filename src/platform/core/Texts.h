// The game's words in the player's language: one table per language, each id to its text.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

// Class-wide, main thread only. A table is the content file "lang/<code>.json": one JSON object whose
// members are ids and texts. An id the current language lacks is spoken in English (logged once); an id
// that English lacks too reads as the id itself (logged once), so a gap shows and nothing breaks.
class Texts {
public:
    // The languages the game speaks, English first: it is the fallback of every other.
    static const std::vector<std::string>& Languages();
    static bool Speaks(std::string_view code);
    // The supported language of a system tag ("de_DE.UTF-8", "fr-CA", "pt"), or "" for none ("C", "POSIX").
    static std::string LanguageOfTag(std::string_view tag);

    // Replaces every table with the files read (a content file reader: the text, or nullopt when missing).
    // A missing, damaged or wrongly shaped table is logged and left empty; a member that is not a string
    // is logged and skipped. The language goes back to English.
    static void Load(const std::function<std::optional<std::string>(const std::string&)>& read);
    // One table from its text; false (logged) when the text is not a table. For tests and packs.
    static bool LoadTable(const std::string& code, const std::string& json);
    // Forgets every table; English, generation 0.
    static void Reset();

    // An unknown code is logged and English is spoken. A change moves Generation on.
    static void SetLanguage(const std::string& code);
    static const std::string& Language() { return language; }
    // Moves on at every change of language or tables: a label that laid its text out for an older
    // generation looks its id up again.
    static std::uint64_t Generation() { return generation; }

    // The text of id in the current language, as the class comment says.
    static std::string Get(std::string_view id);
    // The same with each "{name}" of the text replaced by its value: a number goes into a whole sentence,
    // never a sentence built from pieces.
    static std::string Get(std::string_view id, const std::vector<std::pair<std::string, std::string>>& values);
    // The text of id in one language's own table only, or nullopt.
    static std::optional<std::string> Find(const std::string& code, std::string_view id);
    // The ids of one language's table, in file order.
    static std::vector<std::string> Ids(const std::string& code);

private:
    static inline std::string language = "en";
    static inline std::uint64_t generation = 0;
};

}  // namespace rt
