/*
 * Exercises the JSON reader and writer through small record types, then the bare parser against a
 * corpus on disk. A record's Reflect hands each key and field to a visitor, and that single list
 * serves both Serialize and Deserialize. Bad input in either direction is reported by throwing
 * JsonError, which the failure tests catch or expect.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/JsonRecords.h"

namespace rt::json {
namespace {

// The shapes of the game's save files.
struct Look {
    // Starts as ten zeros, which remain wherever the text gives fewer numbers.
    std::array<std::int32_t, 10> IDP{};
    template <class V>
    void Reflect(V& v) {
        // The key is part of the saved text, so changing it would leave existing saves unmatched.
        v("IDP", IDP);
    }
};

struct Album {
    // Entries must not be null: the tests expect an error both for null in a text and for a null
    // pointer when writing.
    std::vector<std::shared_ptr<Look>> Poze;
    template <class V>
    void Reflect(V& v) {
        v("Poze", Poze);
    }
};

struct Inner {
    std::string name = "inner";
    float scale = 2.5f;
    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("scale", scale);
    }
};

// Most defaults differ from zero or empty, so a field left alone can be told from one that was
// cleared. The order of the calls in Reflect is the order of keys in the output.
struct Mixed {
    bool flag = false;
    std::int32_t count = 7;
    float ratio = 0.25f;
    std::string text = "default";
    std::vector<std::string> tags;
    std::array<std::int32_t, 3> triple{1, 2, 3};
    Inner inner;
    std::vector<Inner> list;
    template <class V>
    void Reflect(V& v) {
        v("flag", flag);
        v("count", count);
        v("ratio", ratio);
        v("text", text);
        v("tags", tags);
        v("triple", triple);
        v("inner", inner);
        v("list", list);
    }
};

TEST(JsonRecords, SaveFileTextsRoundTripExactly) {
    Album empty;
    EXPECT_EQ(Serialize(empty), "{\"Poze\":[]}");

    Album one;
    one.Poze.push_back(std::make_shared<Look>());
    one.Poze[0]->IDP = {0, 4, 0, 2, 1, 0, 3, 0, 0, 2};
    const std::string text = "{\"Poze\":[{\"IDP\":[0,4,0,2,1,0,3,0,0,2]}]}";
    EXPECT_EQ(Serialize(one), text);

    Album read = Deserialize<Album>(text);
    ASSERT_EQ(read.Poze.size(), 1u);
    EXPECT_EQ(read.Poze[0]->IDP, one.Poze[0]->IDP);
    // Writing the read record again catches any loss the field comparison misses.
    EXPECT_EQ(Serialize(read), text);
    EXPECT_TRUE(Deserialize<Album>("{\"Poze\":[]}").Poze.empty());
}

TEST(JsonRecords, AllFieldTypesRoundTripInDeclarationOrder) {
    Mixed m;
    m.flag = true;
    // The lowest 32-bit value, written as a subtraction because 2147483648 itself does not fit a
    // 32-bit int.
    m.count = -2147483647 - 1;
    // 0.1 has no exact binary form, so the equality check below proves that enough digits are
    // written.
    m.ratio = 0.1f;
    // Mixes characters that need escaping with a two-byte UTF-8 letter. The space after \x07
    // matters: without it the letters c, a and f would be taken as further hex digits.
    m.text = "quote \" backslash \\ newline \n tab \t bell \x07 caf\xc3\xa9";
    m.tags = {"a", ""};
    m.triple = {9, -8, 7};
    m.inner.name = "x";
    m.list = {Inner{}, Inner{"y", -1e-3f}};
    std::string text = Serialize(m);
    // The 41 characters end just before the digits of ratio, leaving the spelling of the float
    // open.
    EXPECT_EQ(text.substr(0, 41), "{\"flag\":true,\"count\":-2147483648,\"ratio\":");
    // Searching starts at the tags key because text, written before it, contains spaces. No later
    // value does, so a space there could only be formatting.
    EXPECT_EQ(text.find(' ', text.find("\"tags\"")), std::string::npos) << text;

    Mixed back = Deserialize<Mixed>(text);
    EXPECT_EQ(back.flag, m.flag);
    EXPECT_EQ(back.count, m.count);
    EXPECT_EQ(back.ratio, m.ratio);
    EXPECT_EQ(back.text, m.text);
    EXPECT_EQ(back.tags, m.tags);
    EXPECT_EQ(back.triple, m.triple);
    EXPECT_EQ(back.inner.name, "x");
    ASSERT_EQ(back.list.size(), 2u);
    EXPECT_EQ(back.list[1].scale, -1e-3f);
    EXPECT_EQ(Serialize(back), text);
}

TEST(JsonRecords, MissingKeysKeepConstructionUnknownKeysIgnoredShortArraysPadded) {
    // count appears twice and the last one wins, giving 6. The one-item triple replaces only its
    // first element, so 4, 2, 3 remains.
    Mixed m = Deserialize<Mixed>(
        " {\n\"unknown\": {\"deep\": [1, 2]}, \"count\": 5, \"triple\": [4], \"count\": 6 }\t");
    EXPECT_EQ(m.count, 6);
    EXPECT_EQ(m.triple, (std::array<std::int32_t, 3>{4, 2, 3}));
    EXPECT_EQ(m.text, "default");
    EXPECT_EQ(m.inner.scale, 2.5f);

    Album a = Deserialize<Album>("{\"Poze\":[{\"IDP\":[1,2]},{}]}");
    ASSERT_EQ(a.Poze.size(), 2u);
    EXPECT_EQ(a.Poze[0]->IDP, (std::array<std::int32_t, 10>{1, 2}));
    EXPECT_EQ(a.Poze[1]->IDP, (std::array<std::int32_t, 10>{}));
}

TEST(JsonRecords, BadTextsAreRejectedWithAClearError) {
    // mentions is a piece of the expected message, often the path to the bad value. For the
    // trailing comma, column 12 is the closing brace after it. The run of opening braces fails on
    // a missing key at its second character, before depth counts.
    struct Case {
        std::string text;
        std::string mentions;
    } cases[] = {
        {"{\"Poze\":[{\"IDP\":\"x\"}]}", "Poze[0].IDP"},
        {"{\"Poze\":[{\"IDP\":[0,4,0,2", "text ends"},
        {"{\"Poze\":[]}x", "after the end"},
        {"{\"Poze\":[]} {}", "after the end"},
        {"", "empty"},
        {"[]", "expected an object at the top level"},
        {"{\"Poze\":[null]}", "Poze[0]"},
        {"{\"Poze\":{}}", "expected an array at Poze"},
        {"{\"Poze\":[{\"IDP\":[1.5]}]}", "Poze[0].IDP[0]"},
        {"{\"Poze\":[{\"IDP\":[1e2]}]}", "integer"},
        {"{\"Poze\":[{\"IDP\":[2147483648]}]}", "out of range"},
        {"{\"Poze\":[{\"IDP\":[-2147483649]}]}", "out of range"},
        {"{\"Poze\":[{\"IDP\":[0,0,0,0,0,0,0,0,0,0,0]}]}", "too many items"},
        {"{\"Poze\":[{\"IDP\":[true]}]}", "got a boolean"},
        {"{\"Poze\":[],}", "line 1, column 12"},
        {std::string(10000, '['), "nesting deeper than 64"},
        {std::string(10000, '{'), "expected a string key"},
    };
    for (const Case& c : cases) {
        try {
            Deserialize<Album>(c.text);
            // Not fatal, so the remaining cases still run. An exception of another type is not
            // caught here and fails the test.
            ADD_FAILURE() << "accepted: " << c.text.substr(0, 60);
        } catch (const JsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos)
                << c.text.substr(0, 60) << " -> " << e.what();
        }
    }
}

TEST(JsonRecords, NumberAndSizeLimits) {
    // The largest float is about 3.4e38, so 1e39 must be refused rather than become infinity.
    EXPECT_THROW(Deserialize<Mixed>("{\"ratio\":1e39}"), JsonError);
    EXPECT_EQ(Deserialize<Mixed>("{\"ratio\":-3}").ratio, -3.0f);
    EXPECT_EQ(Deserialize<Mixed>("{\"ratio\":1E-2}").ratio, 0.01f);

    // 64 levels are the deepest accepted; the extra pair of brackets below makes 65.
    std::string nested = std::string(64, '[') + std::string(64, ']');
    EXPECT_NO_THROW(Parse(nested));
    EXPECT_THROW(Parse("[" + nested + "]"), JsonError);

    // 1048576 letters plus four characters of punctuation, 1048580 in all, exceed the default size
    // limit. A limit equal to the text's size lets it through.
    std::string big = "[\"" + std::string(1u << 20, 'a') + "\"]";
    EXPECT_THROW(Parse(big), JsonError);
    EXPECT_NO_THROW(Parse(big, Limits{64, big.size()}));
}

TEST(JsonRecords, WriterRefusesWhatTheReaderCouldNotTakeBack) {
    Mixed m;
    m.ratio = std::numeric_limits<float>::infinity();
    EXPECT_THROW(Serialize(m), JsonError);
    // Reset to a valid number so that the next error can come only from the text. The byte 0xff
    // never occurs in UTF-8.
    m.ratio = 0;
    m.text = "\xff";
    EXPECT_THROW(Serialize(m), JsonError);
    Album a;
    a.Poze.push_back(nullptr);
    EXPECT_THROW(Serialize(a), JsonError);
}

// Binary mode passes the corpus bytes to the parser unchanged, including invalid ones.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(JsonRecords, ParserAgreesWithTheConformanceCorpus) {
    const std::string corpus = DRESSUP_JSON_CORPUS;
    const std::filesystem::path dir = std::filesystem::path(corpus) / "test_parsing";
    if (corpus.empty() || !std::filesystem::is_directory(dir)) {
        // CI sets this so that a lost corpus fails there instead of skipping quietly.
        const char* required = std::getenv("DRESSUP_REQUIRE_JSON_CORPUS");
        const std::string hint = "no JSON conformance corpus at \"" + corpus +
                                 "\"; configure with -DDRESSUP_JSON_CORPUS=/path/to/JSONTestSuite to run this test";
        // FAIL returns from the test, so the skip below is reached only when the corpus is not
        // required.
        if (required && std::string(required) == "1") FAIL() << hint;
        GTEST_SKIP() << hint;
    }
    int accepted = 0, rejected = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        // Only the prefixes y_ (must parse) and n_ (must be rejected) give a verdict; other files
        // are passed over.
        if (name.size() < 2 || (name[0] != 'y' && name[0] != 'n') || name[1] != '_') {
            continue;
        }
        std::string text = ReadFile(entry.path());
        bool ok = true;
        std::string error;
        try {
            Parse(text);
        } catch (const JsonError& e) {
            ok = false;
            error = e.what();
        }
        if (name[0] == 'y') {
            EXPECT_TRUE(ok) << name << ": " << error;
            ++accepted;
        } else {
            EXPECT_FALSE(ok) << name << " was accepted";
            ++rejected;
        }
    }
    // These count files of each kind, not correct verdicts. They keep a folder without matching
    // files from passing unnoticed.
    EXPECT_GT(accepted, 0);
    EXPECT_GT(rejected, 0);
}

}  // namespace
}  // namespace rt::json
