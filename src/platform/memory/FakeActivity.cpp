/*
 * Keeps UI tasks and open dialogs in plain lists, so a button press travels as a task from Press
 * to RunPending, or runs inside Press when synchronous.
 */
#include "platform/memory/FakeActivity.h"

namespace rt::memory {

void FakeActivity::RunOnUiThread(std::function<void()> task) {
    if (synchronous) {
        task();
    } else {
        pending.push_back(std::move(task));
    }
}

int FakeActivity::RunPending() {
    int ran = 0;
    while (!pending.empty()) {
        // The list is moved out first because a task may call RunOnUiThread, and growing the list
        // being walked would invalidate the loop; such tasks run in the next pass.
        auto batch = std::move(pending);
        pending.clear();
        for (auto& task : batch) {
            task();
            ++ran;
        }
    }
    return ran;
}

bool FakeActivity::Press(int which) {
    if (open.empty()) {
        return false;
    }
    std::shared_ptr<AlertDialog> dialog = open.back();
    const DialogContent& c = dialog->Content();
    auto listener = which == DialogButton::Positive ? c.positive : c.negative;
    const std::string& text = which == DialogButton::Positive ? c.positiveText : c.negativeText;
    if (text.empty()) {
        return false;
    }
    open.pop_back();
    if (listener) {
        // The task shares ownership of the dialog, which has just left the open list.
        RunOnUiThread([dialog, listener, which] { listener->OnClick(dialog.get(), which); });
    }
    return true;
}

bool FakeActivity::Cancel() {
    if (open.empty() || !open.back()->Content().cancelable) {
        return false;
    }
    open.pop_back();
    return true;
}

}  // namespace rt::memory
