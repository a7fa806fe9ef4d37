/*
 * Builds alert dialogs and hands them to their activity. The builder's setters gather a
 * DialogContent, Create copies it into a new dialog, and Show passes that dialog on to the
 * activity.
 */
#include "platform/services/AndroidBridge.h"

namespace rt {

// The dialog must already be owned by a shared_ptr, as Create makes it; otherwise shared_from_this
// throws.
void AlertDialog::Show() { activity.ShowDialog(shared_from_this()); }

AlertDialogBuilder& AlertDialogBuilder::SetTitle(std::string title) {
    content.title = std::move(title);
    return *this;
}

AlertDialogBuilder& AlertDialogBuilder::SetMessage(std::string message) {
    content.message = std::move(message);
    return *this;
}

AlertDialogBuilder& AlertDialogBuilder::SetCancelable(bool cancelable) {
    content.cancelable = cancelable;
    return *this;
}

AlertDialogBuilder& AlertDialogBuilder::SetGravity(DialogGravity gravity) {
    content.gravity = gravity;
    return *this;
}

AlertDialogBuilder& AlertDialogBuilder::SetPositiveButton(std::string text,
                                                          std::shared_ptr<DialogClickListener> listener) {
    content.positiveText = std::move(text);
    content.positive = std::move(listener);
    return *this;
}

AlertDialogBuilder& AlertDialogBuilder::SetNegativeButton(std::string text,
                                                          std::shared_ptr<DialogClickListener> listener) {
    content.negativeText = std::move(text);
    content.negative = std::move(listener);
    return *this;
}

// The content is copied, so later setter calls leave this dialog unchanged, though listeners are
// shared.
std::shared_ptr<AlertDialog> AlertDialogBuilder::Create() const { return std::make_shared<AlertDialog>(activity, content); }

}  // namespace rt
