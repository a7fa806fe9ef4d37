/*
 * Carries work between the game's threads: tasks go to a UI thread, dialogs come back through the
 * main-thread queue, and an exit request becomes a save followed by a quit.
 */
#include "platform/desktop/DesktopAndroidBridge.h"

#include "platform/core/Log.h"

namespace rt::desktop {

UiThreadActivity::UiThreadActivity(MainThreadQueue& queue, DialogOverlay& overlay)
    : queue(queue), overlay(overlay), ui("UI thread") {}

void UiThreadActivity::RunOnUiThread(std::function<void()> task) {
    ui.Post(std::move(task));
    // The UI thread must not wait here for its own queue to empty, since the task it is running
    // would never finish.
    if (frameSynced && !ui.IsCurrent()) ui.WaitIdle();
}

void UiThreadActivity::ShowDialog(std::shared_ptr<AlertDialog> dialog) {
    // The overlay must outlive this queued call.
    DialogOverlay* target = &overlay;
    queue.Post([target, dialog = std::move(dialog)] { target->Present(dialog); });
}

void UiThreadActivity::StartViewActivity(const std::string& uri) {
    Log::Info("View intent for " + uri + " (nothing opened on the desktop)");
}

DesktopAndroidBridge::DesktopAndroidBridge(MainThreadQueue& queue, DialogOverlay& overlay, Preferences* preferences,
                                           AppInfo* app)
    : activity(queue, overlay), preferences(preferences), app(app) {}

void DesktopAndroidBridge::SystemExit(int code) {
    Log::Info("System exit " + std::to_string(code));
    if (preferences) {
        preferences->Save();
    }
    if (app) {
        app->Quit();
    }
}

}  // namespace rt::desktop
