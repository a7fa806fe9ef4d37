// The language tables: lookups with their English and id fallbacks, damaged tables, system tags.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Texts.h"

namespace {

// The tables, the language and the echo setting are static, so they are reset on both sides of a
// test to keep one test's texts out of the next.
class TextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Log::SetEcho(false);
        rt::Texts::Reset();
    }
    void TearDown() override {
        rt::Texts::Reset();
        rt::Log::SetEcho(true);
    }
};

TEST_F(TextsTest, ALabelSpeaksItsLanguageThenEnglishThenShowsItsId) {
    ASSERT_TRUE(rt::Texts::LoadTable("en", R"({"a": "Play", "b": "Back"})"));
    ASSERT_TRUE(rt::Texts::LoadTable("de", R"({"a": "Spielen"})"));
    rt::Texts::SetLanguage("de");
    rt::Log::StartCapture();
    // Found in German, so it adds nothing to the log. The next two lookups share one log line, and
    // the unknown id gives the second.
    EXPECT_EQ(rt::Texts::Get("a"), "Spielen");
    EXPECT_EQ(rt::Texts::Get("b"), "Back");
    EXPECT_EQ(rt::Texts::Get("b"), "Back");
    EXPECT_EQ(rt::Texts::Get("zz"), "zz");
    const auto lines = rt::Log::StopCapture();
    ASSERT_EQ(lines.size(), 2u) << "each gap is logged once";
    EXPECT_EQ(lines[0].line, "the text \"b\" is missing in de; speaking English");
    EXPECT_EQ(lines[1].line, "no text \"zz\" in any table; showing its id");
}

TEST_F(TextsTest, DamagedTablesAreLoggedAndSpokenInEnglish) {
    // Three kinds of damage: one entry of the wrong type, a missing closing brace, and an array
    // where an object belongs. There is no entry for ro, which stands for a missing file.
    const std::map<std::string, std::string> files = {
        {"lang/en.json", R"({"a": "Play", "n": 5, "b": "Back"})"},
        {"lang/de.json", R"({"a": "Spielen")"},
        {"lang/fr.json", R"(["Jouer"])"},
    };
    rt::Log::StartCapture();
    // Load asks for tables by file name through this function, so the test needs no files on disk;
    // nullopt means there is no such file.
    rt::Texts::Load([&](const std::string& file) -> std::optional<std::string> {
        const auto it = files.find(file);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
    const auto lines = rt::Log::StopCapture();
    EXPECT_EQ(rt::Texts::Ids("en"), (std::vector<std::string>{"a", "b"}));
    // The lines are joined so that neither their order nor further messages matter to the
    // searches.
    std::string log;
    for (const auto& l : lines) log += l.line + "\n";
    EXPECT_NE(log.find("the text table lang/en.json gives \"n\" the number 5, not a text; skipped"), std::string::npos) << log;
    EXPECT_NE(log.find("the text table lang/de.json cannot be read ("), std::string::npos) << log;
    EXPECT_NE(log.find("the text table lang/fr.json cannot be read (it is not an object)"), std::string::npos) << log;
    EXPECT_NE(log.find("no text table lang/ro.json; its texts are spoken in English"), std::string::npos) << log;
    for (const char* code : {"de", "fr", "ro"}) {
        rt::Texts::SetLanguage(code);
        // The German text for "a" stood before the damage, yet English is spoken: a table that
        // cannot be parsed is dropped whole. In the English table only the entry with the number
        // was lost.
        EXPECT_EQ(rt::Texts::Get("a"), "Play") << code;
    }
}

TEST_F(TextsTest, AChangeOfLanguageMovesTheGenerationOnAndAnUnknownOneSpeaksEnglish) {
    rt::Texts::LoadTable("en", R"({"a": "Play"})");
    const auto before = rt::Texts::Generation();
    rt::Texts::SetLanguage("es");
    // Only growth is checked, not the size of the step. "es" is accepted here although no table
    // was loaded for it.
    EXPECT_GT(rt::Texts::Generation(), before);
    const auto spanish = rt::Texts::Generation();
    rt::Texts::SetLanguage("es");
    EXPECT_EQ(rt::Texts::Generation(), spanish) << "the same language is no change";
    rt::Texts::SetLanguage("tlh");
    EXPECT_EQ(rt::Texts::Language(), "en");
}

TEST_F(TextsTest, ANumberGoesIntoAWholeSentence) {
    rt::Texts::LoadTable("en", R"({"c": "Reward in {seconds} s", "b": "{w}x{h} banner {w}"})");
    EXPECT_EQ(rt::Texts::Get("c", {{"seconds", "3"}}), "Reward in 3 s");
    // A placeholder is replaced wherever it occurs, so {w} gives 320 at both ends of the sentence.
    EXPECT_EQ(rt::Texts::Get("b", {{"w", "320"}, {"h", "50"}}), "320x50 banner 320");
}

TEST_F(TextsTest, SystemTagsNameTheirLanguage) {
    // The language is the part before "_", "-" or "@", in any case of letters. It must match as a
    // whole: "deu" gives nothing although it starts with "de". Tags without a known language give
    // an empty code.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"fr-CA", "fr"}, {"es", "es"}, {"ro_RO@latin", "ro"}, {"EN_us", "en"},
        {"C", ""},             {"POSIX", ""},   {"pt_BR", ""}, {"", ""},              {"deu", ""},
    };
    for (const auto& [tag, code] : cases) EXPECT_EQ(rt::Texts::LanguageOfTag(tag), code) << tag;
}

}  // namespace
