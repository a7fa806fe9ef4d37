package android.app;

import android.content.Context;
import android.content.DialogInterface;
import standin.Device;
import standin.Journal;

public class AlertDialog extends Dialog {
    private final Builder made;

    AlertDialog(Builder made) {
        this.made = made;
        onDismiss = made.onDismiss;
    }

    @Override
    void shown() {
        Journal.record("AlertDialog.show title=" + made.title + " message=" + made.message + " cancelable="
                + made.cancelable + " positive=" + made.positiveText + " negative=" + made.negativeText);
        Device.shown(this, made.positive, made.negative, made.cancelable);
    }

    public static class Builder {
        CharSequence title, message, positiveText, negativeText;
        boolean cancelable = true;
        DialogInterface.OnClickListener positive, negative;
        DialogInterface.OnDismissListener onDismiss;

        public Builder(Context context) {
            checkThread();
            Journal.record("AlertDialog$Builder.<init>");
        }

        public Builder setTitle(CharSequence title) {
            Journal.record("AlertDialog$Builder.setTitle " + title);
            this.title = title;
            return this;
        }

        public Builder setMessage(CharSequence message) {
            Journal.record("AlertDialog$Builder.setMessage " + message);
            this.message = message;
            return this;
        }

        public Builder setCancelable(boolean cancelable) {
            Journal.record("AlertDialog$Builder.setCancelable " + cancelable);
            this.cancelable = cancelable;
            return this;
        }

        public Builder setPositiveButton(CharSequence text, DialogInterface.OnClickListener listener) {
            Journal.record("AlertDialog$Builder.setPositiveButton " + text);
            Journal.hand(listener);
            positiveText = text;
            positive = listener;
            return this;
        }

        public Builder setNegativeButton(CharSequence text, DialogInterface.OnClickListener listener) {
            Journal.record("AlertDialog$Builder.setNegativeButton " + text);
            Journal.hand(listener);
            negativeText = text;
            negative = listener;
            return this;
        }

        public Builder setOnDismissListener(DialogInterface.OnDismissListener onDismissListener) {
            Journal.record("AlertDialog$Builder.setOnDismissListener");
            Journal.hand(onDismissListener);
            onDismiss = onDismissListener;
            return this;
        }

        public AlertDialog create() {
            Journal.record("AlertDialog$Builder.create");
            return new AlertDialog(this);
        }
    }
}
