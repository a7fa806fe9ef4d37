// Dialogs, photos and saves together on the desktop's real threads (the UI thread of the dialogs, the
// gallery's encoder): every click and every answer reaches the game through the main-thread queue.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "desktop/TempFolder.h"
#include "looks/LooksRig.h"
#include "looks/ScreenShot.h"
#include "looks/SerilizeElements.h"
#include "platform/desktop/DesktopAndroidBridge.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/desktop/DialogOverlay.h"
#include "platform/desktop/FileDataFolder.h"
#include "platform/sdl/SdlPng.h"

namespace rt::test {
namespace {

class LooksThreads : public LooksTest {
protected:
    void SetUp() override {
        LooksTest::SetUp();
        Service<DataFolder>::Set(&files);
        Service<Gallery>::Set(&pictures);
        Service<AndroidBridge>::Set(&desktopBridge);
        permissions.Grant(ScreenShot::StoragePermission);
    }
    void TearDown() override {
        desktopBridge.Host().WaitIdle();
        pictures.WaitIdle();
        LooksTest::TearDown();
        Service<DataFolder>::Set(nullptr);
    }
    // Runs frames, letting the other threads work, until a dialog is up (or a second has passed).
    bool AwaitDialog() {
        for (int k = 0; k < 1000 && !overlay.Top(); ++k) {
            desktopBridge.Host().WaitIdle();
            Frames(1);
        }
        return overlay.Top() != nullptr;
    }
    // Taps the top dialog's button with that code, as the player would.
    void Tap(int code) {
        const auto layout = overlay.CurrentLayout();
        for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
            if (layout.codes[i] != code) continue;
            const Rect& r = layout.buttons[i];
            overlay.OnPointerDown(r.x + r.w / 2, r.y + r.h / 2);
            overlay.OnPointerUp(r.x + r.w / 2, r.y + r.h / 2);
        }
    }
    void Settle() {
        for (int k = 0; k < 5; ++k) {
            desktopBridge.Host().WaitIdle();
            pictures.WaitIdle();
            Frames(1);
        }
    }

    TempFolder tmp;
    desktop::FileDataFolder files{tmp.File("data")};
    SdlPng png;
    desktop::DesktopGallery pictures{tmp.File("pictures"), png};
    desktop::DialogOverlay overlay;
    desktop::DesktopAndroidBridge desktopBridge{MainQueue(), overlay, nullptr, nullptr};
};

TEST_F(LooksThreads, SavesPhotosAndDeletesInTurnLoseNothing) {
    std::filesystem::create_directories(tmp.File("data"));
    Boot("DressUp");
    auto* store = engine->Find("Canvas/Roster")->GetComponent<SerilizeElements>();
    auto* shot = engine->Find("Canvas/PhotoBut")->GetComponent<ScreenShot>();
    for (int round = 0; round < 4; ++round) {
        store->SaveDataAddElement();
        store->SaveDataAddElement();
        ASSERT_TRUE(AwaitDialog());
        Tap(DialogButton::Positive);
        shot->TakeScreenshot();
        Settle();
        ASSERT_TRUE(AwaitDialog());
        Tap(DialogButton::Positive);
        ASSERT_TRUE(AwaitDialog()) << "the second Look Saved!";
        Tap(DialogButton::Positive);
        Viewer()->ShowAlbum();
        engine->Find("Canvas/Dialogs")->GetComponent<AndroidDialog>()->showDialog(DialogTypes::Delete);
        ASSERT_TRUE(AwaitDialog());
        Tap(DialogButton::Positive);
        Settle();
        Viewer()->HideAlbum();
    }
    Settle();
    EXPECT_EQ(overlay.Top(), nullptr);
    const auto album = SerilizeElements::LoadData();
    ASSERT_TRUE(album);
    EXPECT_EQ(album->Poze.size(), 4u) << "two saves and one delete a round";
    std::size_t stored = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(tmp.File("pictures")))
        if (e.is_regular_file()) ++stored;
    EXPECT_EQ(stored, 4u);
}

}  // namespace
}  // namespace rt::test
