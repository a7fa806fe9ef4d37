// Fuzz smoke: damaged scene files and damaged save files are answered with errors, never a crash.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "app/RegisterGame.h"
#include "looks/Serilizer.h"
#include "platform/Engine.h"
#include "platform/JsonRecords.h"
#include "platform/Log.h"
#include "platform/Scenes.h"

namespace {

std::string Mutate(std::string text, std::mt19937& rng) {
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const std::size_t at = rng() % text.size();
        switch (rng() % 4) {
            case 0: text[at] = static_cast<char>(rng() % 256); break;
            case 1: text.erase(at, 1 + rng() % 16); break;
            case 2: text.insert(at, text.substr(rng() % text.size(), 1 + rng() % 24)); break;
            case 3: text.resize(at); break;
        }
    }
    return text;
}

// Replaces, removes or repeats random values of a valid document: damage that still parses, so the
// readers behind the parser see wrong types, odd numbers and dangling paths.
std::string MutateValues(const nlohmann::json& good, std::mt19937& rng) {
    nlohmann::json doc = good;
    std::vector<nlohmann::json::json_pointer> places;
    std::function<void(const nlohmann::json&, const nlohmann::json::json_pointer&)> walk =
        [&](const nlohmann::json& j, const nlohmann::json::json_pointer& at) {
            places.push_back(at);
            if (j.is_object())
                for (auto it = j.begin(); it != j.end(); ++it) walk(it.value(), at / it.key());
            else if (j.is_array())
                for (std::size_t i = 0; i < j.size(); ++i) walk(j[i], at / i);
        };
    walk(doc, nlohmann::json::json_pointer());
    const nlohmann::json replacements[] = {nullptr, -1, 0, 2147483648.0, 1e300, 3.5, "", "x", "Canvas/Nope",
                                           "${i+1}", true, nlohmann::json::array(), nlohmann::json::object(),
                                           nlohmann::json::array({1, 2, 3}), -2147483647 - 1};
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) {
        const auto& at = places[rng() % places.size()];
        if (at.empty()) continue;
        nlohmann::json& parent = doc[at.parent_pointer()];
        const std::string key = at.back();
        switch (rng() % 3) {
            case 0: doc[at] = replacements[rng() % std::size(replacements)]; break;
            case 1:
                if (parent.is_object()) parent.erase(key);
                else if (parent.is_array() && !parent.empty()) parent.erase(parent.begin() + static_cast<long>(std::stoul(key)));
                break;
            case 2:
                if (parent.is_array()) parent.push_back(doc[at]);
                break;
        }
        break;  // places may be stale after an edit
    }
    return doc.dump();
}

TEST(FuzzSmoke, DamagedAlbumTextsGiveARecordOrAJsonError) {
    const std::string good = R"({"Poze":[{"IDP":[0,4,0,2,1,0,3,0,0,2]},{"IDP":[0,1,0,0,0,0,0,0,0,0]}]})";
    std::mt19937 rng(7);
    int parsed = 0, rejected = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = i % 2 ? Mutate(good, rng) : MutateValues(nlohmann::json::parse(good), rng);
        try {
            const Serilizer s = rt::json::Deserialize<Serilizer>(text);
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
        const nlohmann::json parsed = nlohmann::json::parse(good);
        std::mt19937 rng(11);
        int withErrors = 0;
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
            for (int f = 0; f < 3; ++f) engine.Frame();
        }
        EXPECT_GT(withErrors, 80) << name << ": the damage reached the readers";
    }
    rt::Log::SetEcho(true);
}

}  // namespace
