// The host activity and bridge in memory: UI tasks run at once or when the owner says; dialogs and view
// intents are recorded, and the owner can press a dialog's buttons.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/AndroidBridge.h"

namespace rt::memory {

class FakeActivity : public Activity {
public:
    // synchronous: RunOnUiThread runs the task inside the call; else it waits for RunPending.
    explicit FakeActivity(bool synchronous = false) : synchronous(synchronous) {}

    void RunOnUiThread(std::function<void()> task) override;
    void ShowDialog(std::shared_ptr<AlertDialog> dialog) override {
        shown.push_back(dialog);
        open.push_back(std::move(dialog));
    }
    void StartViewActivity(const std::string& uri) override { viewed.push_back(uri); }

    // Runs queued UI tasks, also those they queue; returns how many ran.
    int RunPending();
    // Presses a button of the newest open dialog: closes it and queues the listener's call as
    // the phone would (run it with RunPending unless synchronous). False when there is no such button.
    bool Press(int which);
    // Cancels the newest dialog (back key or outside tap): closes it, no listener runs.
    bool Cancel();

    std::vector<std::shared_ptr<AlertDialog>> shown;  // every dialog shown, oldest first
    std::vector<std::shared_ptr<AlertDialog>> open;   // shown and not yet closed
    std::vector<std::string> viewed;

private:
    bool synchronous;
    std::vector<std::function<void()>> pending;
};

class FakeAndroidBridge : public AndroidBridge {
public:
    explicit FakeAndroidBridge(bool synchronous = false) : activity(synchronous) {}
    Activity& CurrentActivity() override { return activity; }
    void SystemExit(int code) override { exitCodes.push_back(code); }

    FakeActivity activity;
    std::vector<int> exitCodes;
};

}  // namespace rt::memory
