// The dress-up scene on a headless engine with the looks' services wired to doubles: gallery,
// permissions, the Android bridge (dialogs run when the test says) and a settable clock.
#pragma once

#include <string>

#include "dressup/CharacterInit.h"
#include "dressup/LoadCharacterDressup.h"
#include "dressup/LookTools.h"
#include "looks/AndroidDialog.h"
#include "looks/SerilizeElements.h"
#include "looks/loadPhotos.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/Gallery.h"
#include "platform/services/Permissions.h"
#include "platform/memory/FakeActivity.h"
#include "platform/memory/FakeGallery.h"
#include "platform/memory/FakePermissions.h"
#include "support/ShellRig.h"

namespace rt::test {

class LooksTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Service<Gallery>::Set(&gallery);
        Service<Permissions>::Set(&permissions);
        Service<AndroidBridge>::Set(&bridge);
        MainQueue().Drain();
    }
    void TearDown() override {
        ShellTest::TearDown();
        MainQueue().Drain();
        Service<AndroidBridge>::Set(nullptr);
        Service<Permissions>::Set(nullptr);
        Service<Gallery>::Set(nullptr);
        // What the drain above ran may have touched class-wide state again.
        Registry::Global().ResetStatics();
    }
    // An album of n looks; look k wears hair k + 1 and was worn by girl k % 4.
    static std::string AlbumOf(int n) {
        std::string s = "{\"Poze\":[";
        for (int k = 0; k < n; ++k) {
            if (k) s += ",";
            s += "{\"IDP\":[0," + std::to_string(k + 1) + ",0,0,0,0,0,0,0," + std::to_string(k % 4) + "]}";
        }
        return s + "]}";
    }
    void WriteAlbum(const std::string& text) { folder.WriteAllText("/data/Saves.json", text); }
    std::string Album() const {
        auto files = folder.Files();
        auto it = files.find("/data/Saves.json");
        return it == files.end() ? "<none>" : it->second;
    }
    loadPhotos* Viewer() const {
        GameObject* o = engine->Find("RevisteBut");
        return o ? o->GetComponent<loadPhotos>() : nullptr;
    }
    GameObject* Panel() const {
        for (const auto& c : engine->Find("Canvas")->Children())
            if (c->Name() == "AlbumPanel") return c.get();
        return nullptr;
    }
    // The hair on the cover's girl (child 6 of the view): which look is on show.
    std::string CoverHair() const {
        GameObject* hair = engine->Find("Canvas/AlbumPanel/Cover/Girl/Hair");
        auto* image = hair ? hair->GetComponent<Image>() : nullptr;
        return image ? image->GetSprite().Path() : "<none>";
    }
    // Saves are written off the frame: frames run until the folder has done them and brought back
    // their results.
    void AwaitSaves() {
        for (int k = 0; k < 100 && folder.PendingWrites() > 0; ++k) Frames(1);
        ASSERT_EQ(folder.PendingWrites(), 0u);
        Frames(1);
    }
    // The dialogs' UI thread runs, then the main thread drains what the clicks handed over.
    void Settle() {
        bridge.activity.RunPending();
        Frames(2);
    }

    memory::FakeGallery gallery;
    memory::FakePermissions permissions;
    memory::FakeAndroidBridge bridge;
};

}  // namespace rt::test
