// Fuzz smoke: damaged scene files and damaged save files are answered with errors, never a crash.
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "app/RegisterGame.h"
#include "looks/Serilizer.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonRecords.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Value.h"

namespace {

// Makes one to eight byte-level edits, which can break JSON syntax or UTF-8 anywhere. It takes the
// text by value, so callers can damage the same good text again. The loop stops once the text is
// empty, because the position is taken modulo its size.
std::string Mutate(std::string text, std::mt19937& rng) {
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const std::size_t at = rng() % text.size();
        switch (rng() % 4) {
            case 0: text[at] = static_cast<char>(rng() % 256); break;
            // erase cuts its count off at the end of the string, so asking for up to 16 bytes near
            // the end is fine. The position itself must be inside the text, which the modulo
            // ensures.
            case 1: text.erase(at, 1 + rng() % 16); break;
            // substr makes a separate string first, so inserting a piece of the text into itself
            // does not read from a buffer that is being moved.
            case 2: text.insert(at, text.substr(rng() % text.size(), 1 + rng() % 24)); break;
            // Cuts the text short at the chosen position; position 0 empties it and ends the loop.
            case 3: text.resize(at); break;
        }
    }
    return text;
}

// Writes a value tree back as compact JSON, calling itself for nested items, so that MutateValues
// can hand damaged trees to readers that take text.
std::string ToText(const rt::Value& v) {
    switch (v.GetKind()) {
        case rt::Value::Kind::Null: return "null";
        case rt::Value::Kind::Bool: return v.AsBool() ? "true" : "false";
        case rt::Value::Kind::Number: {
            char buf[32];
            // Without a precision argument to_chars writes the shortest text that reads back as
            // the same double, at most 24 characters, so the buffer of 32 is enough.
            const auto end = std::to_chars(buf, buf + sizeof buf, v.AsNumber()).ptr;
            return std::string(buf, end);
        }
        case rt::Value::Kind::String: {
            std::string out = "\"";
            for (const char c : v.AsString()) {
                if (c == '"' || c == '\\') out += '\\';
                // JSON forbids raw control characters inside strings, so they turn into spaces;
                // strings holding them do not come back byte for byte. Quotes and backslashes got
                // their escape on the line above and are appended here.
                if (static_cast<unsigned char>(c) < 0x20) out += ' ';
                else out += c;
            }
            return out + "\"";
        }
        case rt::Value::Kind::Array: {
            std::string out = "[";
            // The opening bracket makes the size 1, so a comma goes in only once an item has been
            // written: "[" becomes "[1", then "[1,2".
            for (const auto& item : v.Items()) out += (out.size() > 1 ? "," : "") + ToText(item);
            return out + "]";
        }
        case rt::Value::Kind::Object: {
            std::string out = "{";
            for (const auto& [key, item] : v.Members())
                out += (out.size() > 1 ? "," : "") + ToText(rt::Value::String(key)) + ":" + ToText(item);
            return out + "}";
        }
    }
    return "null";
}

// Replaces, removes or repeats one random value of a valid document: damage that still parses, so
// the readers behind the parser see wrong types, odd numbers and dangling paths.
std::string MutateValues(rt::Value doc, std::mt19937& rng) {
    // Names a value by its container and index rather than by its own address, since removing or
    // repeating it needs the container.
    struct Place {
        rt::Value* parent;
        std::size_t index;
    };
    std::vector<Place> places;
    // A std::function, because the lambda has to call itself. The root is not listed, so the
    // damaged document keeps its outer array or object. The stored pointers hold because nothing
    // is added or removed until the walk is over and one place has been picked.
    std::function<void(rt::Value&)> walk = [&](rt::Value& v) {
        if (v.IsArray())
            for (std::size_t i = 0; i < v.Items().size(); ++i) {
                places.push_back({&v, i});
                walk(v.Items()[i]);
            }
        else if (v.IsObject())
            for (std::size_t i = 0; i < v.Members().size(); ++i) {
                places.push_back({&v, i});
                walk(v.Members()[i].second);
            }
    };
    walk(doc);
    // Wrong kinds next to numbers at the edges: 2147483648 is one more than a 32-bit int can hold,
    // -2147483648 is the lowest it can, 1e300 is beyond float, and 3.5 is no whole number.
    const rt::Value replacements[] = {rt::Value(),
                                      rt::Value::Number(-1),
                                      rt::Value::Number(0),
                                      rt::Value::Number(2147483648.0),
                                      rt::Value::Number(1e300),
                                      rt::Value::Number(3.5),
                                      rt::Value::String(""),
                                      rt::Value::String("x"),
                                      rt::Value::String("Canvas/Nope"),
                                      rt::Value::String("${i+1}"),
                                      rt::Value::Bool(true),
                                      rt::Value::Array(),
                                      rt::Value::Object(),
                                      rt::Value::Array({rt::Value::Number(1), rt::Value::Number(2)}),
                                      rt::Value::Number(-2147483648.0)};
    // A scalar or an empty container as root offers no place to damage and would make the modulo
    // below divide by zero.
    if (places.empty()) return ToText(doc);
    const Place at = places[rng() % places.size()];
    const bool array = at.parent->IsArray();
    rt::Value& target = array ? at.parent->Items()[at.index] : at.parent->Members()[at.index].second;
    switch (rng() % 3) {
        case 0: target = replacements[rng() % std::size(replacements)]; break;
        case 1:
            if (array) at.parent->Items().erase(at.parent->Items().begin() + static_cast<long>(at.index));
            else at.parent->Members().erase(at.parent->Members().begin() + static_cast<long>(at.index));
            break;
        case 2:
            // Repeats apply to array items; for an object member this case leaves the document as
            // it was.
            if (array) at.parent->Items().push_back(rt::Value(target));
            break;
    }
    return ToText(doc);
}

TEST(FuzzSmoke, DamagedAlbumTextsGiveARecordOrAJsonError) {
    const std::string good = R"({"Poze":[{"IDP":[0,4,0,2,1,0,3,0,0,2]},{"IDP":[0,1,0,0,0,0,0,0,0,0]}]})";
    // A constant seed gives the same sequence of random numbers in each run, so a failure can be
    // repeated.
    std::mt19937 rng(7);
    int parsed = 0, rejected = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = i % 2 ? Mutate(good, rng) : MutateValues(*rt::ParseValue(good, nullptr), rng);
        // Only JsonError counts as a proper refusal. Another exception type leaves the try block
        // and fails the test.
        try {
            const Serilizer s = rt::json::Deserialize<Serilizer>(text);
            // Damage may drop or replace entries, but a record that is accepted must not hold a
            // null look.
            for (const auto& look : s.Poze) ASSERT_NE(look, nullptr);
            ++parsed;
        } catch (const rt::json::JsonError&) {
            ++rejected;
        }
    }
    EXPECT_GT(rejected, 0);
    EXPECT_GT(parsed + rejected, 19999);
}

TEST(FuzzSmoke, DamagedSceneFilesLoadWhatTheyCanAndKeepRunning) {
    app::RegisterGameTypes();
    rt::Log::SetEcho(false);
    for (const char* name : {"Wheel", "DressUp"}) {
        std::ifstream in(std::string(DRESSUP_CONTENT_DIR) + "/scenes/" + name + ".json");
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string good = ss.str();
        ASSERT_FALSE(good.empty());
        const rt::Value parsed = *rt::ParseValue(good, nullptr);
        std::mt19937 rng(11);
        int withErrors = 0;
        // Each round builds its own engine, so a damaged load cannot affect the next round.
        for (int i = 0; i < 400; ++i) {
            rt::EngineOptions o;
            o.deterministic = true;
            o.pace = false;
            o.contentRoots = {DRESSUP_CONTENT_DIR};
            o.resourceRoots = {DRESSUP_GEN_DIR, std::string(DRESSUP_CONTENT_DIR) + "/text"};
            rt::Engine engine(o);
            engine.Scenes().LoadBuildList();
            const std::string text = i % 5 == 0 ? Mutate(good, rng) : MutateValues(parsed, rng);
            if (!engine.Scenes().LoadFromText(text, name).Ok()) ++withErrors;
            // Whatever part of the scene did load has to survive being run, not just being read.
            for (int f = 0; f < 3; ++f) engine.Frame();
        }
        // Byte damage is used in every fifth round, 80 of 400. More than 80 reports therefore
        // means that some documents which still parse were also reported as wrong by the readers
        // behind the parser.
        EXPECT_GT(withErrors, 80) << name << ": the damage reached the readers";
    }
    rt::Log::SetEcho(true);
}

}  // namespace
