/*
 * Turns a request made on the main thread into a native alert built on Android's UI thread. The
 * show methods choose the text ids and hand them to Post, which translates them and queues the
 * building of the dialog with its own copies. Each button carries a handle to the asking component
 * and the dialog type, so a click can be matched to its question later. Both click handlers end by
 * unhiding the ad banner.
 */
#include "looks/AndroidDialog.h"

#include <memory>

#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "looks/NegativeButtonListner.h"
#include "looks/PositiveButtonListner.h"
#include "looks/loadPhotos.h"
#include "platform/services/AndroidBridge.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/core/Texts.h"

namespace {

void ShowBanner() {
    if (AdBanner* banner = AdMob::Banner()) banner->SetHidden(false);
}

}  // namespace

rt::Handle<AndroidDialog> AndroidDialog::instance;

void AndroidDialog::ResetStatics() { instance.Reset(); }

// A later component replaces an earlier one here, so instance follows the newest scene's dialogs.
void AndroidDialog::OnCreated() { instance = this; }

void AndroidDialog::showDialog(DialogTypes DT) {
    // Only a record of the last request. The type is also passed to Post and on to the buttons, so
    // a second request cannot change what an open dialog's buttons do.
    currDialogType = DT;
    switch (DT) {
        case DialogTypes::Photo:
            Post(DT, PhotoTitleText, PhotoMainText, false, "dialog.ok");
            break;
        case DialogTypes::Rate:
            Post(DT, RateTitleText, RateMainText, false, "dialog.ok");
            break;
        case DialogTypes::Delete:
            // Beside the cover, so the look the question is about stays in sight.
            Post(DT, "", DeleteMainText, true, "dialog.delete", rt::DialogGravity::End);
            break;
        // An enum class can hold a number outside its named members, for instance after a cast, so
        // this branch can be reached.
        default:
            rt::Log::Info("no dialog of type " + std::to_string(static_cast<int>(DT)));
            break;
    }
}

void AndroidDialog::showFailedDialog(DialogTypes DT) {
    currDialogType = DT;
    // Delete has no failure texts, so it ends in the log line along with unknown values.
    if (DT == DialogTypes::Photo)
        Post(DT, PhotoFailedTitleText, PhotoFailedMainText, false, "dialog.ok");
    else if (DT == DialogTypes::Rate)
        Post(DT, RateFailedTitleText, RateFailedMainText, false, "dialog.ok");
    else
        rt::Log::Info("no failure notice of type " + std::to_string(static_cast<int>(DT)));
}

void AndroidDialog::showNotice(const std::string& title, const std::string& message) {
    // The positive button of a Photo notice only shows the banner again: what every notice's "Ok" does.
    Post(DialogTypes::Photo, title, message, false, "dialog.ok");
}

void AndroidDialog::Post(DialogTypes DT, const std::string& titleId, const std::string& messageId, bool withNo,
                         const std::string& positiveId, rt::DialogGravity gravity) {
    // Checked before anything else, so on a platform without the bridge the call ends with a log
    // line and no button will ever report back.
    rt::AndroidBridge* bridge = rt::Service<rt::AndroidBridge>::Get();
    if (!bridge) {
        rt::Log::Info("no Android bridge on this platform; no dialog shown");
        return;
    }
    rt::Activity& activity = bridge->CurrentActivity();
    // Spoken here: the tables belong to the main thread.
    const std::string title = titleId.empty() ? std::string() : rt::Texts::Get(titleId);
    const std::string message = rt::Texts::Get(messageId);
    const std::string positiveText = rt::Texts::Get(positiveId);
    const std::string negativeText = withNo ? rt::Texts::Get("dialog.no") : std::string();
    // The UI thread gets copies made here: the component's fields may change, or the component go,
    // before it builds the dialog.
    rt::Handle<AndroidDialog> self(this);
    // The strings, the handle and the type are captured by value, but the activity by reference,
    // so it must still exist when the UI thread runs this.
    activity.RunOnUiThread([&activity, self, DT, title, message, withNo, positiveText, negativeText, gravity] {
        rt::AlertDialogBuilder builder(activity);
        builder.SetGravity(gravity);
        // The Delete question passes an empty title id, which stays empty instead of being looked
        // up, and so gets no title.
        if (!title.empty()) builder.SetTitle(title);
        builder.SetMessage(message);
        // The back key may close the dialog without pressing either button, so a Delete question
        // left that way deletes nothing.
        builder.SetCancelable(true);
        builder.SetPositiveButton(positiveText, std::make_shared<PositiveButtonListner>(self, DT));
        if (withNo) builder.SetNegativeButton(negativeText, std::make_shared<NegativeButtonListner>(self, DT));
        builder.Create()->Show();
    });
}

// Photo and Rate go straight to the banner; only Delete has work to do first. It is static because
// the asking component may have been destroyed while the dialog was open, so asker is resolved at
// the click and used just to reach the engine.
void AndroidDialog::PositiveClick(const rt::Handle<AndroidDialog>& asker, DialogTypes DT) {
    if (DT == DialogTypes::Delete) {
        if (AndroidDialog* dialog = asker.Get()) {
            // The album is found by its object name, so renaming that object in the scene stops
            // deletion, with only a log line to tell.
            rt::GameObject* album = dialog->Object().GetEngine().Find("RevisteBut");
            loadPhotos* viewer = album ? album->GetComponent<loadPhotos>() : nullptr;
            if (viewer)
                viewer->CallDelete();
            else
                rt::Log::Info("no album viewer on \"RevisteBut\"; nothing deleted");
        } else {
            rt::Log::Info("the album that asked to delete is gone; nothing deleted");
        }
    }
    // Outside the Delete branch, so the banner returns even when nothing could be deleted.
    ShowBanner();
}

void AndroidDialog::NegativeClick() { ShowBanner(); }

// The enum operations take their names from DialogTypeNames, whose order must match the enum
// values: "Delete" at index 2 stands for DialogTypes::Delete.
void RegisterAndroidDialog() {
    rt::Registry::Global()
        .Register<AndroidDialog>("AndroidDialog")
        .Field("PhotoMainText", &AndroidDialog::PhotoMainText)
        .Field("PhotoTitleText", &AndroidDialog::PhotoTitleText)
        .Field("RateMainText", &AndroidDialog::RateMainText)
        .Field("RateTitleText", &AndroidDialog::RateTitleText)
        .Field("DeleteMainText", &AndroidDialog::DeleteMainText)
        .Field("PermissionTitleText", &AndroidDialog::PermissionTitleText)
        .Field("PermissionMainText", &AndroidDialog::PermissionMainText)
        .Op("showPermissionNotice", &AndroidDialog::showPermissionNotice)
        .EnumOp("showDialog", &AndroidDialog::showDialog, DialogTypeNames())
        .EnumOp("showFailedDialog", &AndroidDialog::showFailedDialog, DialogTypeNames());
}
