#include "looks/PositiveButtonListner.h"

#include "looks/AndroidDialog.h"
#include "platform/core/MainThreadQueue.h"

void PositiveButtonListner::onClick(rt::AlertDialog*, int) {
    // Copies only: the handle is read on the main thread, where the scene may already have changed.
    rt::MainQueue().Post([asker = dialog, t = type] { AndroidDialog::PositiveClick(asker, t); });
}
