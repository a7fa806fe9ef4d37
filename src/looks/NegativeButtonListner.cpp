/*
 * A click queues the static AndroidDialog::NegativeClick, passing neither dialog nor type.
 */
#include "looks/NegativeButtonListner.h"

#include "looks/AndroidDialog.h"
#include "platform/core/MainThreadQueue.h"

void NegativeButtonListner::onClick(rt::AlertDialog*, int) {
    rt::MainQueue().Post([] { AndroidDialog::NegativeClick(); });
}
