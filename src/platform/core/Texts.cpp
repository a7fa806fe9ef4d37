/*
 * Keeps the texts of each language in process-wide tables and answers a lookup from the current
 * language, then from English, then with the id itself. Loading resets everything, the chosen
 * language included, before it fills the tables, so the language has to be set after loading.
 * Reading a table or switching language advances a counter. Tables, language and the record of
 * logged gaps are static and have no locks.
 */
#include "platform/core/Texts.h"

#include <cctype>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Value.h"

namespace rt {

namespace {

// The hash map has no stable order, so order keeps the ids as the file lists them; both must be
// filled together.
struct Table {
    std::vector<std::string> order;
    std::unordered_map<std::string, std::string> texts;
};

std::map<std::string, Table>& Tables() {
    static std::map<std::string, Table> tables;
    return tables;
}

std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}

// Insertion succeeds only for a new key, so a text looked up every frame logs its gap once until
// Reset.
void LogOnce(const std::string& key, const std::string& line) {
    if (Reported().insert(key).second) Log::Info(line);
}

// Uses find, not the index operator, so asking for an unknown language adds no empty table. The
// pointer is good only until that table is reloaded or the tables are cleared.
const std::string* Lookup(const std::string& code, std::string_view id) {
    const auto t = Tables().find(code);
    if (t == Tables().end()) return nullptr;
    const auto it = t->second.texts.find(std::string(id));
    return it == t->second.texts.end() ? nullptr : &it->second;
}

}  // namespace

const std::vector<std::string>& Texts::Languages() {
    static const std::vector<std::string> codes = {"en", "de", "fr", "es", "ro"};
    return codes;
}

bool Texts::Speaks(std::string_view code) {
    for (const std::string& c : Languages())
        if (c == code) return true;
    return false;
}

// Takes the leading letters in lower case: "de_DE.UTF-8" stops at the underscore and gives "de".
// The whole run must match a code, so "eng" gives an empty string.
std::string Texts::LanguageOfTag(std::string_view tag) {
    std::string code;
    for (char ch : tag) {
        if (!std::isalpha(static_cast<unsigned char>(ch))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return Speaks(code) ? code : std::string();
}

bool Texts::LoadTable(const std::string& code, const std::string& json) {
    const std::string file = "lang/" + code + ".json";
    Table& table = Tables()[code];
    // The old table goes before parsing, so unreadable text leaves this language empty, not with
    // stale texts. The generation moves on for the same reason even when parsing fails.
    table = Table{};
    ++generation;
    std::string error;
    const std::optional<Value> v = ParseValue(json, &error);
    if (!v || !v->IsObject()) {
        Log::Info("the text table " + file + " cannot be read (" + (v ? "it is not an object" : error) +
                  "); its texts are spoken in English");
        return false;
    }
    for (const auto& [id, text] : v->Members()) {
        if (!text.IsString()) {
            Log::Info("the text table " + file + " gives \"" + id + "\" " + text.Describe() + ", not a text; skipped");
            continue;
        }
        if (table.texts.insert_or_assign(id, text.AsString()).second) table.order.push_back(id);
    }
    return true;
}

void Texts::Load(const std::function<std::optional<std::string>(const std::string&)>& read) {
    Reset();
    for (const std::string& code : Languages()) {
        const std::string file = "lang/" + code + ".json";
        const std::optional<std::string> text = read(file);
        if (!text) {
            Log::Info("no text table " + file + "; its texts are spoken in English");
            Tables()[code] = Table{};
            continue;
        }
        LoadTable(code, *text);
    }
}

void Texts::Reset() {
    Tables().clear();
    Reported().clear();
    language = "en";
    generation = 0;
}

void Texts::SetLanguage(const std::string& code) {
    std::string next = code;
    if (!Speaks(next)) {
        Log::Info("the game does not speak \"" + code + "\"; speaking English");
        next = "en";
    }
    // Choosing the language already in use leaves the generation alone, so labels are not laid out
    // again for nothing.
    if (next == language) return;
    language = next;
    ++generation;
    Log::Info("Language: " + language);
}

std::string Texts::Get(std::string_view id) {
    if (const std::string* t = Lookup(language, id)) return *t;
    if (language != "en") {
        if (const std::string* t = Lookup("en", id)) {
            // The newline separates language from id in the key. The key for an id missing
            // everywhere starts with the newline, so the two kinds of gap are logged
            // independently.
            LogOnce(language + "\n" + std::string(id),
                    "the text \"" + std::string(id) + "\" is missing in " + language + "; speaking English");
            return *t;
        }
    }
    LogOnce("\n" + std::string(id), "no text \"" + std::string(id) + "\" in any table; showing its id");
    return std::string(id);
}

std::string Texts::Get(std::string_view id, const std::vector<std::pair<std::string, std::string>>& values) {
    std::string text = Get(id);
    for (const auto& [name, value] : values) {
        const std::string mark = "{" + name + "}";
        // The search resumes behind the inserted value, so a value that contains its own mark,
        // such as "{n}" given for n, cannot loop forever.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

// Returns a copy, and unlike Get neither falls back to English nor logs a gap.
std::optional<std::string> Texts::Find(const std::string& code, std::string_view id) {
    if (const std::string* t = Lookup(code, id)) return *t;
    return std::nullopt;
}

std::vector<std::string> Texts::Ids(const std::string& code) {
    const auto t = Tables().find(code);
    return t == Tables().end() ? std::vector<std::string>{} : t->second.order;
}

}  // namespace rt
