// The phone's Java side on the desktop: a real UI thread, dialogs drawn by the game, a clean exit.
#pragma once

#include <memory>

#include "platform/services/AndroidBridge.h"
#include "platform/services/AppInfo.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/services/Preferences.h"
#include "platform/desktop/DialogOverlay.h"
#include "platform/desktop/TaskThread.h"

namespace rt::desktop {

// The host activity: its UI thread is a TaskThread. A dialog shown there is handed to the main
// thread through the queue and presented on the overlay at the next drain.
class UiThreadActivity : public Activity {
public:
    UiThreadActivity(MainThreadQueue& queue, DialogOverlay& overlay);

    void RunOnUiThread(std::function<void()> task) override;
    void ShowDialog(std::shared_ptr<AlertDialog> dialog) override;
    // Logs the address; the desktop has no store app to hand it to.
    void StartViewActivity(const std::string& uri) override;

    // Blocks until the UI thread has nothing left to do (tests, quit).
    void WaitIdle() { ui.WaitIdle(); }
    // Main thread, before the first task. On (deterministic runs): RunOnUiThread from another thread returns
    // once the UI thread has run the task, so what it hands to the main thread (a dialog, a click) arrives
    // in the same frame of every replay.
    void SetFrameSynced(bool on) { frameSynced = on; }
    bool OnUiThread() const { return ui.IsCurrent(); }
    std::thread::id UiThreadId() const { return ui.Id(); }

private:
    MainThreadQueue& queue;
    DialogOverlay& overlay;
    bool frameSynced = false;
    TaskThread ui;
};

class DesktopAndroidBridge : public AndroidBridge {
public:
    // preferences and app may be null; they are what SystemExit saves and quits.
    DesktopAndroidBridge(MainThreadQueue& queue, DialogOverlay& overlay, Preferences* preferences, AppInfo* app);

    Activity& CurrentActivity() override { return activity; }
    // A clean quit instead of ending the process: saves the preferences, then asks the app to quit.
    void SystemExit(int code) override;

    UiThreadActivity& Host() { return activity; }

private:
    UiThreadActivity activity;
    Preferences* preferences;
    AppInfo* app;
};

}  // namespace rt::desktop
