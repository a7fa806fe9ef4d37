// A deterministic 24 fps headless engine with a memory data folder and fresh class-wide state.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/RegisterGame.h"
#include "dressup/CharacterInit.h"
#include "dressup/LoadCharacterDressup.h"
#include "model/TCharacter.h"
#include "platform/services/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/memory/MemoryDataFolder.h"
#include "wheels/WheelSpinLS.h"
#include "wheels/Wheelspeen.h"

// Runs each test against its own engine, with saves kept in memory. SetUp registers the data
// folder, then the game types, and resets their statics before it fills the character records.
// TearDown destroys the engine first, so its shutdown still finds the data folder registered.
class WheelEngine : public ::testing::Test {
protected:
    void SetUp() override {
        rt::EngineOptions o;
        o.deterministic = true;
        o.pace = false;
        o.resourceRoots = {DRESSUP_GEN_DIR, DRESSUP_CONTENT_DIR "/text"};
        o.contentRoots = {DRESSUP_CONTENT_DIR};
        engine = std::make_unique<rt::Engine>(o);
        engine->SetTargetFrameRate(24);
        rt::Service<rt::DataFolder>::Set(&folder);
        app::RegisterGameTypes();
        rt::Registry::Global().ResetStatics();
        // Every slot gets its own new object, so changes one test makes to a character cannot
        // reach the next.
        for (auto& record : CharacterInit::Personaje) record = std::make_shared<TCharacter>();
    }
    void TearDown() override {
        engine.reset();
        rt::Service<rt::DataFolder>::Set(nullptr);
        rt::Registry::Global().ResetStatics();
    }
    // A fresh engine and state for the next case of a table.
    void Restart() {
        TearDown();
        SetUp();
    }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) engine->Frame();
    }
    std::string CharactersFile() { return rt::DataFolder::PathCombine(folder.DataFolderPath(), "SavesCharacter.json"); }

    // Declared before the engine so that it is destroyed after it; Restart keeps using this same
    // object.
    rt::memory::MemoryDataFolder folder;
    std::unique_ptr<rt::Engine> engine;
};
