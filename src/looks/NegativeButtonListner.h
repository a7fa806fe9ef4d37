// The negative button of a native dialog: hands its click from the UI thread to the main thread.
#pragma once

#include "looks/DialogTypes.h"
#include "platform/services/AndroidBridge.h"
#include "platform/core/Handle.h"

class AndroidDialog;

class NegativeButtonListner : public rt::DialogClickListener {
public:
    NegativeButtonListner(rt::Handle<AndroidDialog> dialog, DialogTypes type) : dialog(dialog), type(type) {}
    // UI thread. Neither argument is used.
    void onClick(rt::AlertDialog* dialog, int which);
    void OnClick(rt::AlertDialog* d, int which) override { onClick(d, which); }

    DialogTypes Type() const { return type; }

private:
    rt::Handle<AndroidDialog> dialog;
    DialogTypes type;
};
