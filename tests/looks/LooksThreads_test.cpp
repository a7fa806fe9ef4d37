// Dialogs, photos and saves together on the desktop's real threads (the UI thread of the dialogs, the
// gallery's encoder): every click and every answer reaches the game through the main-thread queue.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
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

// Runs the dress-up scene with real files, a real picture folder and a real dialog thread in place
// of the fakes. Work leaves the main thread as a save, a photo or a dialog request, and its result
// comes back through the main queue, which frames drain. The helpers therefore alternate between
// waiting for the other threads and running a frame. Dialogs are answered by pointer taps on the
// overlay, as on the desktop.
class LooksThreads : public LooksTest {
protected:
    // The base installs its fakes first, so the desktop services must be set after it. Permissions
    // stay fake, which is why storage is granted by hand.
    void SetUp() override {
        LooksTest::SetUp();
        Service<DataFolder>::Set(&files);
        Service<Gallery>::Set(&pictures);
        Service<AndroidBridge>::Set(&desktopBridge);
        permissions.Grant(ScreenShot::StoragePermission);
    }
    void TearDown() override {
        // Both threads must be idle before the base takes down the scene and drains the queue, or
        // they could still post work during it.
        desktopBridge.Host().WaitIdle();
        pictures.WaitIdle();
        LooksTest::TearDown();
        Service<DataFolder>::Set(nullptr);
    }
    // Runs frames, letting the other threads work (saves included), until a dialog is up.
    bool AwaitDialog() {
        // A save needs several rounds: the write ends, a frame takes its result and asks for the
        // notice, and the next wait lets the UI thread build it. The limit turns a dialog that
        // never comes into false instead of a hang.
        for (int k = 0; k < 1000 && !overlay.Top(); ++k) {
            files.FinishWrites();
            desktopBridge.Host().WaitIdle();
            Frames(1);
        }
        return overlay.Top() != nullptr;
    }
    // Taps the top dialog's button with that code, as the player would.
    void Tap(int code) {
        // A copy of the layout is used, so the place stays the same from press to release even if
        // the tap closes the dialog. If no button has the code, nothing is tapped.
        const auto layout = overlay.CurrentLayout();
        for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
            if (layout.codes[i] != code) continue;
            const Rect& r = layout.buttons[i];
            overlay.OnPointerDown(r.x + r.w / 2, r.y + r.h / 2);
            overlay.OnPointerUp(r.x + r.w / 2, r.y + r.h / 2);
        }
    }
    // Hides the base's Settle, which runs the fake activity. Several rounds are needed because
    // what one thread hands over may start work on another.
    void Settle() {
        for (int k = 0; k < 5; ++k) {
            files.FinishWrites();
            desktopBridge.Host().WaitIdle();
            pictures.WaitIdle();
            Frames(1);
        }
    }

    // The order matters: the folder, the encoder and the overlay come before the members built on
    // them, and destruction runs in reverse, so the users go first.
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
    // A round adds two looks and deletes one, so the album grows by one and peaks at five in the
    // last round. Its three notices, two for the saves and one for the photo, are tapped away
    // before the Delete dialog is asked for.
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
        // The delete acts on the look on show, so the viewer must be open before the dialog is
        // answered.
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
    // Counts files at any depth, so a photo lost, stored twice or left half done beside its final
    // file changes the total of one a round.
    std::size_t stored = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(tmp.File("pictures")))
        if (e.is_regular_file()) ++stored;
    EXPECT_EQ(stored, 4u);
}

TEST_F(LooksThreads, ALooksFsyncsRunOffTheTapsFrameAndLookSavedWaitsForThem) {
    std::filesystem::create_directories(tmp.File("data"));
    Boot("DressUp");
    // The first fsync of the save holds the writer until the test lets it go (or two seconds pass,
    // so a save that fsyncs on the main thread fails here instead of hanging).
    std::mutex m;
    std::condition_variable cv;
    bool release = false, held = false, onMain = false;
    const std::thread::id main = std::this_thread::get_id();
    // Returning false lets the step go on without a fault. The flag onMain stays set once any
    // fsync has run on the main thread, and after the release later fsyncs pass at once because
    // the condition already holds.
    files.SetFaultHook([&](desktop::WriteStep step) {
        if (step != desktop::WriteStep::Fsync) return false;
        std::unique_lock lock(m);
        onMain = onMain || std::this_thread::get_id() == main;
        held = true;
        cv.notify_all();
        cv.wait_for(lock, std::chrono::seconds(2), [&] { return release; });
        return false;
    });
    auto* store = engine->Find("Canvas/Roster")->GetComponent<SerilizeElements>();
    store->SaveDataAddElement();
    {
        // Waiting for held ensures that the checks below run while the writer is stopped in its
        // fsync. The block then ends to give the mutex back.
        std::unique_lock lock(m);
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(2), [&] { return held; })) << "the write began";
        EXPECT_FALSE(onMain) << "the fsync ran inside the tap's frame";
    }
    // These frames give a notice sent too early the chance to appear. AwaitDialog would not do
    // here, since it calls FinishWrites while the writer is held.
    Frames(3);
    desktopBridge.Host().WaitIdle();
    EXPECT_EQ(overlay.Top(), nullptr) << "no Look Saved! while the save is not durable";
    EXPECT_FALSE(std::filesystem::exists(tmp.File("data/Saves.json")));
    EXPECT_EQ(SerilizeElements::LoadData().value_or(Serilizer{}).Poze.size(), 1u) << "reads see the look to come";
    {
        // Set under the mutex, so the writer cannot check the flag, miss the change and then sleep
        // through the notification.
        std::lock_guard lock(m);
        release = true;
    }
    cv.notify_all();
    files.FinishWrites();
    ASSERT_TRUE(AwaitDialog());
    EXPECT_EQ(overlay.Top()->Content().title, "Look Saved!");
    EXPECT_TRUE(std::filesystem::exists(tmp.File("data/Saves.json")));
    // The hook refers to this test's locals, while files lives on until the fixture is destroyed.
    files.SetFaultHook({});
}

}  // namespace
}  // namespace rt::test
