#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "desktop/RecordingCanvas.h"
#include "platform/desktop/DesktopAndroidBridge.h"
#include "platform/memory/FakeActivity.h"
#include "platform/memory/MemoryPreferences.h"
#include "platform/memory/RecordingAppInfo.h"

namespace rt::desktop {
namespace {

struct Click {
    std::thread::id thread;
    // Kept only to be compared with the dialog that was shown, never followed.
    AlertDialog* dialog = nullptr;
    int which = 0;
};

// Records the click where it arrives and hands the game's part to the main thread.
class Listener : public DialogClickListener {
public:
    Listener(MainThreadQueue& queue, std::vector<Click>& onUi, std::vector<int>& onMain)
        : queue(queue), onUi(onUi), onMain(onMain) {}
    void OnClick(AlertDialog* dialog, int which) override {
        onUi.push_back(Click{std::this_thread::get_id(), dialog, which});
        // The closure refers to the test's vector and not to the listener, so it still works if
        // the listener is gone by the time the queue is drained.
        queue.Post([&out = onMain, which] { out.push_back(which); });
    }

private:
    MainThreadQueue& queue;
    std::vector<Click>& onUi;
    std::vector<int>& onMain;
};

class Bridge : public ::testing::Test {
protected:
    Bridge() : bridge(queue, overlay, &prefs, &app) {}

    // Shows the delete question from the UI thread, as the game's dialog component does.
    void ShowDeleteQuestion() {
        Activity& activity = bridge.CurrentActivity();
        // Shared ownership, because both buttons and the task on the UI thread hold the same
        // listener.
        auto listener = std::make_shared<Listener>(queue, clicksOnUi, clicksOnMain);
        activity.RunOnUiThread([&activity, listener] {
            AlertDialogBuilder(activity)
                .SetMessage("Are you sure you want to delete this look from the album?")
                .SetCancelable(true)
                .SetPositiveButton("Delete", listener)
                .SetNegativeButton("No", listener)
                .Create()
                ->Show();
        });
        // When this returns the dialog has been built and posted, but it is not in the overlay
        // until the test drains the queue.
        bridge.Host().WaitIdle();
    }

    // Expects the overlay to take both halves of the tap, even where it hits no button. A
    // rectangle of zero size taps exactly its own x and y.
    void Tap(const Rect& r) {
        float x = r.x + r.w / 2, y = r.y + r.h / 2;
        EXPECT_TRUE(overlay.OnPointerDown(x, y));
        EXPECT_TRUE(overlay.OnPointerUp(x, y));
    }

    MainThreadQueue queue;
    DialogOverlay overlay;
    rt::memory::MemoryPreferences prefs;
    rt::memory::RecordingAppInfo app;
    std::vector<Click> clicksOnUi;  // written on the UI thread, read after WaitIdle
    std::vector<int> clicksOnMain;
    // Declared last, so it is built after the queue, overlay and recorders it is given, and
    // destroyed before them.
    DesktopAndroidBridge bridge;
};

TEST_F(Bridge, ShownDialogReachesTheOverlayOnlyThroughTheMainThreadQueue) {
    ShowDeleteQuestion();
    // The UI thread has finished with the dialog, yet the overlay must not know it before the main
    // thread drains.
    EXPECT_FALSE(overlay.Visible());
    EXPECT_EQ(queue.Size(), 1u);
    queue.Drain();
    ASSERT_TRUE(overlay.Visible());

    rt::test::RecordingCanvas canvas(720, 1280);
    overlay.Draw(canvas);
    // The negative button is drawn before the positive one, although the dialog was built with the
    // positive one first.
    EXPECT_EQ(canvas.texts, (std::vector<std::string>{"Are you sure you want to delete this look from the album?",
                                                      "No", "Delete"}));
}

TEST_F(Bridge, ButtonClicksRunTheListenerOnTheUiThreadAndTheGamePartOnTheMainThread) {
    for (int which : {DialogButton::Positive, DialogButton::Negative}) {
        SCOPED_TRACE(which);
        // Both vectors carry over from the first button, so they are emptied for the second.
        clicksOnUi.clear();
        clicksOnMain.clear();
        ShowDeleteQuestion();
        queue.Drain();
        // Taken before the tap, because the dialog leaves the overlay as soon as its button is
        // released.
        AlertDialog* shown = overlay.Top();
        DialogOverlay::Layout layout = overlay.CurrentLayout();
        ASSERT_EQ(layout.codes, (std::vector<int>{DialogButton::Negative, DialogButton::Positive}));
        // The codes run parallel to the buttons: index 0 is negative, index 1 positive.
        Tap(layout.buttons[which == DialogButton::Positive ? 1 : 0]);
        EXPECT_FALSE(overlay.Visible());

        bridge.Host().WaitIdle();
        ASSERT_EQ(clicksOnUi.size(), 1u);
        EXPECT_EQ(clicksOnUi[0].thread, bridge.Host().UiThreadId());
        EXPECT_NE(clicksOnUi[0].thread, std::this_thread::get_id());
        EXPECT_EQ(clicksOnUi[0].dialog, shown);
        EXPECT_EQ(clicksOnUi[0].which, which);
        // The listener has run, but its posted part waits for the drain below.
        EXPECT_TRUE(clicksOnMain.empty());
        queue.Drain();
        EXPECT_EQ(clicksOnMain, std::vector<int>{which});
    }
}

TEST_F(Bridge, BackKeyAndOutsideTapCancelWithoutAListener) {
    ShowDeleteQuestion();
    // A second dialog on top of the first, to show that the back key closes one at a time.
    ShowDeleteQuestion();
    queue.Drain();
    EXPECT_TRUE(overlay.OnBack());
    ASSERT_TRUE(overlay.Visible());
    Rect box = overlay.CurrentLayout().box;
    Tap(Rect{box.x + box.w / 2, box.y + box.h / 2, 0, 0});
    EXPECT_TRUE(overlay.Visible()) << "a tap on the box but off the buttons closes nothing";
    Tap(Rect{1, 1, 0, 0});
    EXPECT_FALSE(overlay.Visible());
    // With nothing left to close the key is not taken.
    EXPECT_FALSE(overlay.OnBack());
    // Give a wrongly started click the time to arrive on both threads before checking that there
    // was none.
    bridge.Host().WaitIdle();
    queue.Drain();
    EXPECT_TRUE(clicksOnUi.empty());
    EXPECT_TRUE(clicksOnMain.empty());
}

TEST_F(Bridge, ADialogTakesTheMouseWheelWhileItIsUp) {
    // Without a dialog the wheel is left to whatever lies below.
    EXPECT_FALSE(overlay.OnWheel(10, 10));
    ShowDeleteQuestion();
    queue.Drain();
    EXPECT_TRUE(overlay.OnWheel(10, 10)) << "the text under a dialog does not scroll";
}

TEST_F(Bridge, TheButtonsArePlacedForTheScreenOnlyOnceTheDialogHasBeenDrawn) {
    ShowDeleteQuestion();
    queue.Drain();
    EXPECT_FALSE(overlay.Measured()) << "not drawn yet: laid out for the default screen";
    rt::test::RecordingCanvas canvas(1280, 720);
    // Drawing is what tells the overlay the real screen size; only after it can the buttons be
    // checked against 1280 x 720.
    overlay.Draw(canvas);
    EXPECT_TRUE(overlay.Measured());
    for (const Rect& b : overlay.CurrentLayout().buttons) {
        EXPECT_GE(b.x, 0);
        EXPECT_LE(b.x + b.w, 1280);
        EXPECT_GE(b.y, 0);
        EXPECT_LE(b.y + b.h, 720);
    }
}

TEST_F(Bridge, ADialogAtTheEndStandsRightOfTheAlbumCoverWithBothButtonsInside) {
    Activity& activity = bridge.CurrentActivity();
    auto listener = std::make_shared<Listener>(queue, clicksOnUi, clicksOnMain);
    // Built here and not with the shared helper, because that one sets no gravity.
    activity.RunOnUiThread([&activity, listener] {
        AlertDialogBuilder(activity)
            .SetMessage("Are you sure you want to delete this look from the album?")
            .SetPositiveButton("Delete", listener)
            .SetNegativeButton("No", listener)
            .SetGravity(DialogGravity::End)
            .Create()
            ->Show();
    });
    bridge.Host().WaitIdle();
    queue.Drain();
    rt::test::RecordingCanvas canvas(1280, 720);
    overlay.Draw(canvas);
    const DialogOverlay::Layout l = overlay.CurrentLayout();
    // The album's cover spans x 416..864 of the 1280 x 720 screen.
    EXPECT_GT(l.box.x, 864.f);
    // Between the cover and the screen edge there are 1280 - 864 = 416 pixels, and the box with
    // both buttons has to fit there.
    EXPECT_LE(l.box.x + l.box.w, 1280.f);
    ASSERT_EQ(l.buttons.size(), 2u);
    for (const Rect& b : l.buttons) {
        EXPECT_GE(b.x, l.box.x);
        EXPECT_LE(b.x + b.w, l.box.x + l.box.w);
    }
    EXPECT_LE(l.buttons[0].x + l.buttons[0].w, l.buttons[1].x) << "the buttons side by side";
}

TEST_F(Bridge, NonCancelableDialogIgnoresBackAndOutsideTaps) {
    Activity& activity = bridge.CurrentActivity();
    activity.RunOnUiThread([&activity] {
        AlertDialogBuilder(activity).SetTitle("Look Saved!").SetMessage("m").SetCancelable(false).Create()->Show();
    });
    bridge.Host().WaitIdle();
    queue.Drain();
    // The key is taken although the dialog stays, so it does not go on to the game underneath.
    EXPECT_TRUE(overlay.OnBack());
    Tap(Rect{1, 1, 0, 0});
    EXPECT_TRUE(overlay.Visible());
    rt::test::RecordingCanvas canvas;
    overlay.Draw(canvas);
    EXPECT_EQ(canvas.texts, (std::vector<std::string>{"Look Saved!", "m"}));
}

TEST_F(Bridge, PressAndReleaseMustHitTheSameButton) {
    ShowDeleteQuestion();
    queue.Drain();
    DialogOverlay::Layout l = overlay.CurrentLayout();
    // One pixel in from the corner of each button, so the press hits the first and the release the
    // second. Neither counts as clicked.
    overlay.OnPointerDown(l.buttons[0].x + 1, l.buttons[0].y + 1);
    overlay.OnPointerUp(l.buttons[1].x + 1, l.buttons[1].y + 1);
    EXPECT_TRUE(overlay.Visible());
    bridge.Host().WaitIdle();
    EXPECT_TRUE(clicksOnUi.empty());
}

// Deterministic runs: the dialog and its click are on the main queue when the call that caused them returns, so the
// next drain (the next frame) always has them; the listener still runs on the UI thread.
TEST_F(Bridge, FrameSyncedUiTasksHaveRunWhenTheCallReturns) {
    // From here on there is no WaitIdle: posting a task returns only after the UI thread has run
    // it.
    bridge.Host().SetFrameSynced(true);
    Activity& activity = bridge.CurrentActivity();
    auto listener = std::make_shared<Listener>(queue, clicksOnUi, clicksOnMain);
    activity.RunOnUiThread([&activity, listener] {
        AlertDialogBuilder(activity).SetTitle("t").SetMessage("m").SetPositiveButton("Yes", listener).Create()->Show();
    });
    EXPECT_EQ(queue.Drain(), 1u);
    ASSERT_TRUE(overlay.Visible());
    rt::test::RecordingCanvas canvas;
    overlay.Draw(canvas);
    // The dialog has a single button, so the last one is "Yes".
    const Rect yes = overlay.CurrentLayout().buttons.back();
    Tap(Rect{yes.x + 1, yes.y + 1, 0, 0});
    ASSERT_EQ(clicksOnUi.size(), 1u) << "the click ran on the UI thread before the tap returned";
    EXPECT_EQ(clicksOnUi[0].thread, bridge.Host().UiThreadId());
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(clicksOnMain, std::vector<int>{static_cast<int>(DialogButton::Positive)});
}

TEST_F(Bridge, SystemExitSavesPreferencesAndQuitsCleanly) {
    bridge.SystemExit(0);
    // Leaving the game must not lose settings. The call returns here because quitting goes to the
    // recorder, not to the real process.
    EXPECT_EQ(prefs.SaveCount(), 1);
    EXPECT_EQ(app.QuitCount(), 1);
}

TEST(FakeActivity, RunsUiTasksOnDemandAndPressesButtons) {
    rt::memory::FakeActivity activity;
    std::vector<int> clicks;
    struct Rec : DialogClickListener {
        std::vector<int>& out;
        explicit Rec(std::vector<int>& out) : out(out) {}
        void OnClick(AlertDialog*, int which) override { out.push_back(which); }
    };
    activity.RunOnUiThread([&] {
        AlertDialogBuilder(activity).SetTitle("Photo Saved!").SetPositiveButton("Ok", std::make_shared<Rec>(clicks))
            .Create()->Show();
    });
    EXPECT_TRUE(activity.shown.empty());
    EXPECT_EQ(activity.RunPending(), 1);
    ASSERT_EQ(activity.shown.size(), 1u);
    EXPECT_FALSE(activity.Press(DialogButton::Negative));
    EXPECT_TRUE(activity.Press(DialogButton::Positive));
    EXPECT_TRUE(clicks.empty());
    activity.RunPending();
    EXPECT_EQ(clicks, std::vector<int>{DialogButton::Positive});
}

}  // namespace
}  // namespace rt::desktop
