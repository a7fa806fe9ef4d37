// The positive button of a native dialog: hands its click from the UI thread to the main thread.
#pragma once

#include "looks/DialogTypes.h"
#include "platform/services/AndroidBridge.h"
#include "platform/core/Handle.h"

class AndroidDialog;

// Carries the type of the dialog it was made for, so a later showDialog of another type does not
// change what this button does; the dialog is held weakly, since the scene may be gone by the click.
class PositiveButtonListner : public rt::DialogClickListener {
public:
    PositiveButtonListner(rt::Handle<AndroidDialog> dialog, DialogTypes type) : dialog(dialog), type(type) {}
    // UI thread. Neither argument is used.
    void onClick(rt::AlertDialog* dialog, int which);
    void OnClick(rt::AlertDialog* d, int which) override { onClick(d, which); }

    DialogTypes Type() const { return type; }

private:
    rt::Handle<AndroidDialog> dialog;
    DialogTypes type;
};
