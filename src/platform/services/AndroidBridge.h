// The Java side of the phone as the game uses it: host activity, UI thread, alert dialogs, view
// intents and process exit.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rt {

class Activity;
class AlertDialog;

// Button codes passed to OnClick, as the phone numbers them.
struct DialogButton {
    static constexpr int Positive = -1;
    static constexpr int Negative = -2;
};

// Called on the UI thread when its button is pressed; the dialog is closed by then. Game state
// must not be touched here: hand the work to the main thread (MainQueue().Post).
class DialogClickListener {
public:
    virtual ~DialogClickListener() = default;
    virtual void OnClick(AlertDialog* dialog, int which) = 0;
};

// Where a dialog stands: the middle of the screen, or its right-hand side (the phone's "end" gravity), narrower, so
// that what it asks about stays in sight beside it.
enum class DialogGravity { Center, End };

// What a dialog shows. An empty title or button text means none.
struct DialogContent {
    std::string title;
    std::string message;
    bool cancelable = true;
    std::string positiveText;
    std::shared_ptr<DialogClickListener> positive;
    std::string negativeText;
    std::shared_ptr<DialogClickListener> negative;
    DialogGravity gravity = DialogGravity::Center;
};

// A created dialog. Build and show it on the UI thread.
class AlertDialog : public std::enable_shared_from_this<AlertDialog> {
public:
    AlertDialog(Activity& activity, DialogContent content) : activity(activity), content(std::move(content)) {}
    const DialogContent& Content() const { return content; }
    Activity& Owner() const { return activity; }
    // UI thread. Puts the dialog on screen above the game.
    void Show();

private:
    Activity& activity;
    DialogContent content;
};

// UI thread. Mirrors the phone's builder; every setter returns the builder.
class AlertDialogBuilder {
public:
    explicit AlertDialogBuilder(Activity& activity) : activity(activity) {}
    AlertDialogBuilder& SetTitle(std::string title);
    AlertDialogBuilder& SetMessage(std::string message);
    AlertDialogBuilder& SetCancelable(bool cancelable);
    AlertDialogBuilder& SetGravity(DialogGravity gravity);
    AlertDialogBuilder& SetPositiveButton(std::string text, std::shared_ptr<DialogClickListener> listener);
    AlertDialogBuilder& SetNegativeButton(std::string text, std::shared_ptr<DialogClickListener> listener);
    std::shared_ptr<AlertDialog> Create() const;

private:
    Activity& activity;
    DialogContent content;
};

// The host activity.
class Activity {
public:
    virtual ~Activity() = default;
    // Any thread. Runs task on the UI thread later, tasks in posting order; never inside the call.
    virtual void RunOnUiThread(std::function<void()> task) = 0;
    // UI thread (called by AlertDialog::Show).
    virtual void ShowDialog(std::shared_ptr<AlertDialog> dialog) = 0;
    // Main thread. Starts the activity that views the address (an ACTION_VIEW intent).
    virtual void StartViewActivity(const std::string& uri) = 0;
};

// Main thread.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;
    virtual Activity& CurrentActivity() = 0;
    // Ends the application with code; the phone ends the process at once.
    virtual void SystemExit(int code) = 0;
};

}  // namespace rt
