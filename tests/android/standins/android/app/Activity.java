package android.app;

import android.content.Context;
import android.content.Intent;
import android.os.Bundle;
import android.view.View;
import android.view.ViewGroup;
import android.widget.FrameLayout;
import standin.Device;
import standin.Journal;

public class Activity extends Context {
    // The window's content, where added views go.
    private final FrameLayout content = new FrameLayout();

    protected void onCreate(Bundle savedInstanceState) {}

    protected void onDestroy() {}

    public final void runOnUiThread(Runnable action) {
        Journal.record("Activity.runOnUiThread");
        Journal.hand(action);
        if (Device.onUiThread()) {
            action.run();
        } else {
            Device.post(action);
        }
    }

    public void startActivity(Intent intent) {
        Journal.record("Activity.startActivity " + intent.getAction() + " " + intent.getData());
    }

    public final void requestPermissions(String[] permissions, int requestCode) {
        Journal.record("Activity.requestPermissions " + String.join(",", permissions));
        Device.asked(this, permissions, requestCode);
    }

    public void onRequestPermissionsResult(int requestCode, String[] permissions, int[] grantResults) {}

    public void addContentView(View view, ViewGroup.LayoutParams params) {
        Journal.record("Activity.addContentView " + view.getClass().getSimpleName() + " " + params);
        content.addView(view, params);
    }
}
