package android.app;

import android.content.DialogInterface;
import standin.Device;
import standin.Journal;

public class Dialog implements DialogInterface {
    private boolean showing;
    DialogInterface.OnDismissListener onDismiss;

    protected static void checkThread() {
        if (!Device.onUiThread()) {
            throw new IllegalStateException("Can't create handler inside thread that has not called Looper.prepare()");
        }
    }

    public void show() {
        checkThread();
        showing = true;
        shown();
    }

    void shown() {}

    @Override
    public void dismiss() {
        checkThread();
        if (!showing) {
            return;
        }
        showing = false;
        Journal.record("Dialog.dismiss");
        Device.gone((AlertDialog) this);
        if (onDismiss != null) {
            onDismiss.onDismiss(this);
        }
    }

    @Override
    public void cancel() {
        Journal.record("Dialog.cancel");
        dismiss();
    }
}
