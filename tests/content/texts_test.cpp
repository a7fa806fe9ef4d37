// The language tables against the game that reads them: the same ids in every table, every id in use and
// every id in use in the tables, and no word for the player left in a scene file or in the C++ sources.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <optional>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Texts.h"
#include "platform/core/Value.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream f(file, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The code of a source file without its comments and its log lines, which speak to developers, not players.
std::string Code(const std::string& source) {
    std::istringstream in(source);
    std::string out, line;
    while (std::getline(in, line)) {
        if (line.find("Log::") != std::string::npos) continue;
        const std::size_t comment = line.find("// ");
        out += (comment == std::string::npos ? line : line.substr(0, comment)) + "\n";
    }
    return out;
}

// Every "quoted" string of the tables' id shape, a lower-case word and then dotted parts of lower-case letters,
// digits and underscores ("dialog.ok", "month.1"), found as a search would find it: a quote that opens no id
// may close one.
bool IdShaped(const std::string& s) {
    const std::size_t dot = s.find('.');
    if (dot == 0 || dot == std::string::npos || s.back() == '.' || s.find("..") != std::string::npos) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const bool ok = i < dot ? std::islower(c) : (std::islower(c) || std::isdigit(c) || c == '_' || c == '.');
        if (!ok) return false;
    }
    return true;
}

std::vector<std::string> QuotedIds(const std::string& text) {
    std::vector<std::string> ids;
    std::size_t open = text.find('"');
    while (open != std::string::npos) {
        const std::size_t close = text.find('"', open + 1);
        if (close == std::string::npos) break;
        const std::string inside = text.substr(open + 1, close - open - 1);
        if (IdShaped(inside)) {
            ids.push_back(inside);
            open = text.find('"', close + 1);
        } else {
            open = close;
        }
    }
    return ids;
}

const fs::path Content = DRESSUP_CONTENT_DIR;
const fs::path Sources = fs::path(DRESSUP_CONTENT_DIR) / ".." / "src";
// The widget sample is the developers' page of every widget, in no build a player reaches from the menu.
const std::vector<std::string> PlayerScenes = {"Menu", "Wheel", "DressUp"};

class TextTables : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Texts::Load([](const std::string& file) -> std::optional<std::string> {
            if (!fs::exists(Content / file)) return std::nullopt;
            return Read(Content / file);
        });
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(Sources)) {
            const std::string ext = e.path().extension().string();
            if (ext == ".cpp" || ext == ".h") sources.push_back({e.path().string(), Code(Read(e.path()))});
            // The browser page speaks from the same tables (its script and its markup name the ids).
            if (ext == ".js" || ext == ".html") pageSources.push_back({e.path().string(), Read(e.path())});
        }
        for (const std::string& scene : PlayerScenes) {
            std::string error;
            const std::optional<rt::Value> v = rt::ParseValue(Read(Content / "scenes" / (scene + ".json")), &error);
            ASSERT_TRUE(v) << scene << ": " << error;
            scenes.push_back({scene, *v});
        }
    }
    void TearDown() override { rt::Texts::Reset(); }

    // Visits every component of every object of a scene tree.
    static void Components(const rt::Value& node, const std::string& path,
                           const std::function<void(const rt::Value&, const std::string&)>& visit) {
        const rt::Value* name = node.Find("name");
        const std::string here = path + "/" + (name && name->IsString() ? name->AsString() : "");
        if (const rt::Value* cs = node.Find("components"); cs && cs->IsArray())
            for (const rt::Value& c : cs->Items()) visit(c, here);
        for (const char* key : {"objects", "children", "template"})
            if (const rt::Value* kids = node.Find(key)) {
                if (kids->IsArray())
                    for (const rt::Value& k : kids->Items()) Components(k, here, visit);
                else if (kids->IsObject())
                    Components(*kids, here, visit);
            }
    }

    std::set<std::string> SceneIds() const {
        std::set<std::string> ids;
        for (const auto& [scene, tree] : scenes)
            Components(tree, scene, [&](const rt::Value& c, const std::string&) {
                if (const rt::Value* id = c.Find("textId"); id && id->IsString()) ids.insert(id->AsString());
                if (const rt::Value* list = c.Find("optionIds"); list && list->IsArray())
                    for (const rt::Value& id : list->Items()) ids.insert(id.AsString());
            });
        return ids;
    }

    struct Source {
        std::string file, text;
    };
    std::vector<Source> sources, pageSources;
    std::vector<std::pair<std::string, rt::Value>> scenes;
};

TEST_F(TextTables, EveryTableHasExactlyTheIdsOfTheEnglishOneAndNoEmptyText) {
    const std::vector<std::string> english = rt::Texts::Ids("en");
    ASSERT_GT(english.size(), 90u);
    const std::set<std::string> expected(english.begin(), english.end());
    for (const std::string& code : rt::Texts::Languages()) {
        SCOPED_TRACE(code);
        const std::vector<std::string> ids = rt::Texts::Ids(code);
        const std::set<std::string> have(ids.begin(), ids.end());
        for (const std::string& id : expected) EXPECT_TRUE(have.count(id)) << "missing " << id;
        for (const std::string& id : have) EXPECT_TRUE(expected.count(id)) << "not in English: " << id;
        for (const std::string& id : ids) EXPECT_FALSE(rt::Texts::Find(code, id)->empty()) << id;
        // The names in the list of languages: each table names its own language in it.
        EXPECT_NE(rt::Texts::Find(code, "language.name"), rt::Texts::Find(code == "en" ? "de" : "en", "language.name"));
    }
}

TEST_F(TextTables, EveryIdTheGameUsesIsInTheTablesAndTheTablesHoldNoOther) {
    std::set<std::string> used = SceneIds();
    // Ids in the C++ sources are string literals of the tables' shape ("dialog.ok"); a file name is no id.

    const std::set<std::string> notIds = {"settings.json", "log.txt", "trims.json"};
    const std::set<std::string> fileKinds = {".json", ".txt", ".png", ".wav", ".js", ".css", ".html"};
    bool pageSpeaks = false;
    for (const std::vector<Source>* list : {&sources, &pageSources})
        for (const Source& s : *list)
            for (const std::string& id : QuotedIds(s.text)) {
                if (notIds.count(id) || fileKinds.count(id.substr(id.rfind('.')))) continue;
                used.insert(id);
                pageSpeaks |= list == &pageSources;
            }
    EXPECT_TRUE(pageSpeaks) << "the browser page names no text of the tables";
    // The month names are looked up by number ("month." + n).
    bool monthsByNumber = false;
    for (const Source& s : sources) monthsByNumber |= s.text.find("\"month.\" + std::to_string") != std::string::npos;
    ASSERT_TRUE(monthsByNumber);
    for (int m = 1; m <= 12; ++m) used.insert("month." + std::to_string(m));

    const std::vector<std::string> english = rt::Texts::Ids("en");
    const std::set<std::string> tables(english.begin(), english.end());
    for (const std::string& id : used) EXPECT_TRUE(tables.count(id)) << "used but in no table: " << id;
    for (const std::string& id : tables) EXPECT_TRUE(used.count(id)) << "in the tables but never used: " << id;
}

TEST_F(TextTables, NoSceneLabelCarriesAWordOfItsOwn) {
    std::string literal;
    for (const auto& [scene, tree] : scenes)
        Components(tree, scene, [&](const rt::Value& c, const std::string& path) {
            const rt::Value* type = c.Find("type");
            const std::string t = type && type->IsString() ? type->AsString() : "";
            if (t == "Text" || t == "LinkText")
                if (const rt::Value* text = c.Find("text"); text && text->IsString() && !text->AsString().empty())
                    literal += path + " " + t + ": \"" + text->AsString() + "\"\n";
            if (t == "Dropdown")
                if (const rt::Value* options = c.Find("options"); options && options->IsArray() && !options->Items().empty())
                    literal += path + " Dropdown options\n";
        });
    EXPECT_EQ(literal, "");
}

TEST_F(TextTables, NoSentenceOfTheTablesIsWrittenInTheSources) {
    // Every text of more than one word, in any language: a single word ("Photo", "Rate") is also the name of an
    // enumeration member or a resource, so only phrases are looked for.
    std::string found;
    for (const std::string& code : rt::Texts::Languages())
        for (const std::string& id : rt::Texts::Ids(code)) {
            const std::string text = *rt::Texts::Find(code, id);
            if (text.find(' ') == std::string::npos) continue;
            for (const Source& s : sources)
                if (s.text.find("\"" + text + "\"") != std::string::npos)
                    found += s.file + ": \"" + text + "\" (" + code + " " + id + ")\n";
        }
    EXPECT_EQ(found, "");
    // The search finds what it looks for.
    EXPECT_NE(sources.front().text.find("\""), std::string::npos);
}

TEST_F(TextTables, TheAgeGatesNoticeIsOneWholeSentencePerCaseInEveryLanguage) {
    const char* const cases[] = {"year", "month", "day", "year_month", "year_day", "month_day", "all"};
    for (const std::string& code : rt::Texts::Languages()) {
        std::set<std::string> distinct;
        for (const char* c : cases) distinct.insert(*rt::Texts::Find(code, std::string("age.missing.") + c));
        EXPECT_EQ(distinct.size(), 7u) << code;
    }
}

}  // namespace
