/*
 * Loads every scene file of the shipped content and fails on any error in the load report. The
 * names are gathered from the folder first, and the build list is checked against them. Each scene
 * then gets a fresh engine, so a scene cannot pass thanks to objects left by an earlier one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/RegisterGame.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"

namespace {

rt::EngineOptions ContentOptions() {
    rt::EngineOptions o;
    o.deterministic = true;
    o.pace = false;
    o.contentRoots = {DRESSUP_CONTENT_DIR};
    o.resourceRoots = {DRESSUP_GEN_DIR, std::string(DRESSUP_CONTENT_DIR) + "/text"};
    return o;
}

TEST(ShippedScenes, EveryBuildListSceneExistsAndEverySceneLoadsWithoutErrors) {
    app::RegisterGameTypes();
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(DRESSUP_CONTENT_DIR) + "/scenes")) {
        const std::string stem = entry.path().stem().string();
        // build.json shares the folder but is not treated as a scene.
        if (entry.path().extension() == ".json" && stem != "build") files.push_back(stem);
    }
    ASSERT_FALSE(files.empty());
    {
        rt::Engine engine(ContentOptions());
        ASSERT_TRUE(engine.Scenes().LoadBuildList());
        for (const std::string& name : engine.Scenes().BuildList())
            EXPECT_NE(std::find(files.begin(), files.end(), name), files.end()) << "no file for scene " << name;
    }
    for (const std::string& name : files) {
        rt::Engine engine(ContentOptions());
        engine.Scenes().LoadBuildList();
        const rt::SceneReport report = engine.Scenes().LoadNow(name);
        EXPECT_TRUE(report.Ok()) << name << ":\n" << report.ToString();
        // Runs a few frames after the load, so trouble that starts with the first updates also
        // shows.
        for (int i = 0; i < 3; ++i) engine.Frame();
    }
}

}  // namespace
