// The phone's own alert dialogs for a stored photo, a saved look and the album's delete question.
#pragma once

#include <string>

#include "looks/DialogTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/services/AndroidBridge.h"

class AndroidDialog : public rt::Component {
public:
    // The component most recently created.
    static rt::Handle<AndroidDialog> instance;
    static void ResetStatics();

    // The texts are ids of the language tables, spoken in the player's language when a dialog opens.
    std::string PhotoMainText = "dialog.photo.message";
    std::string PhotoTitleText = "dialog.photo.title";
    std::string RateMainText = "dialog.look.message";
    std::string RateTitleText = "dialog.look.title";
    std::string DeleteMainText = "dialog.delete.message";
    // What the player reads when a photo or a look did not reach its place.
    std::string PhotoFailedTitleText = "dialog.photofailed.title";
    std::string PhotoFailedMainText = "dialog.photofailed.message";
    std::string RateFailedTitleText = "dialog.lookfailed.title";
    std::string RateFailedMainText = "dialog.lookfailed.message";
    // What the player reads when the storage permission was refused, so no photo could be stored.
    std::string PermissionTitleText = "dialog.photofailed.title";
    std::string PermissionMainText = "dialog.permission.message";
    DialogTypes currDialogType = DialogTypes::Photo;

    void OnCreated() override;

    // Main thread. Asks the UI thread to build and show the dialog of that type; returns at once.
    // A value that is none of the three types opens nothing.
    void showDialog(DialogTypes DT);
    // Main thread. The notice that the photo (Photo) or the look (Rate) could not be stored, with one
    // "Ok"; any other type opens nothing.
    void showFailedDialog(DialogTypes DT);
    // Main thread. The notice that the storage permission was refused, with one "Ok".
    void showPermissionNotice() { showNotice(PermissionTitleText, PermissionMainText); }
    // Main thread. A notice of its own with one "Ok" (a look exported, a file that is no look); title and
    // message are ids of the language tables.
    void showNotice(const std::string& title, const std::string& message);

    // Main thread, from a dialog's button on the UI thread: the steps of its positive or negative
    // button for a dialog of type DT. Every click shows the banner; the positive button of a Delete
    // deletes the look on show, unless the dialog that asked is gone (a scene change in between).
    static void PositiveClick(const rt::Handle<AndroidDialog>& asker, DialogTypes DT);
    static void NegativeClick();

private:
    void Post(DialogTypes DT, const std::string& titleId, const std::string& messageId, bool withNo,
              const std::string& positiveText, rt::DialogGravity gravity = rt::DialogGravity::Center);
};

void RegisterAndroidDialog();
