package standin;

import android.app.Activity;
import android.app.AlertDialog;
import android.content.DialogInterface;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;

// The phone around the stand-ins: its UI thread with a queue, the dialog on screen, the permissions held,
// the shared storage folder, and the player's hand (pressing buttons, answering the permission prompt).
public final class Device {
    private static final LinkedBlockingQueue<Runnable> queue = new LinkedBlockingQueue<>();
    private static final Thread ui = new Thread(Device::loop, "main");
    private static final List<String> uncaught = new ArrayList<>();
    private static final Set<String> granted = new HashSet<>();
    private static AlertDialog onScreen;
    private static DialogInterface.OnClickListener positive, negative;
    private static boolean cancelable;
    private static Activity asker;
    private static String[] asked;
    private static int askedCode;
    public static volatile String storageRoot = "/nonexistent";
    public static volatile float density = 2.625f;

    static {
        ui.setDaemon(true);
        ui.start();
    }

    private Device() {}

    private static void loop() {
        while (true) {
            Runnable task;
            try {
                task = queue.take();
            } catch (InterruptedException e) {
                return;
            }
            try {
                task.run();
            } catch (Throwable t) {
                // On a phone this ends the app.
                synchronized (Device.class) {
                    uncaught.add(t.toString());
                }
            }
        }
    }

    public static void post(Runnable task) {
        queue.add(task);
    }

    public static boolean onUiThread() {
        return Thread.currentThread() == ui;
    }

    // Waits until the UI thread has run everything posted before the call.
    public static boolean waitIdle() throws InterruptedException {
        CountDownLatch done = new CountDownLatch(1);
        post(done::countDown);
        return done.await(10, TimeUnit.SECONDS);
    }

    // What threw on the UI thread since the last call, one per line.
    public static synchronized String takeUncaught() {
        String all = String.join("\n", uncaught);
        uncaught.clear();
        return all;
    }

    public static synchronized void shown(AlertDialog dialog, DialogInterface.OnClickListener yes,
            DialogInterface.OnClickListener no, boolean canCancel) {
        onScreen = dialog;
        positive = yes;
        negative = no;
        cancelable = canCancel;
    }

    public static synchronized void gone(AlertDialog dialog) {
        if (onScreen == dialog) {
            onScreen = null;
            positive = null;
            negative = null;
        }
    }

    // The player presses a button of the dialog on screen: its listener runs on the UI thread, then the
    // dialog closes. False when no dialog or no such button is showing.
    public static synchronized boolean press(int which) {
        final AlertDialog dialog = onScreen;
        final DialogInterface.OnClickListener listener =
                which == DialogInterface.BUTTON_POSITIVE ? positive : which == DialogInterface.BUTTON_NEGATIVE ? negative : null;
        if (dialog == null || listener == null) {
            return false;
        }
        post(() -> {
            listener.onClick(dialog, which);
            dialog.dismiss();
        });
        return true;
    }

    // The back key or a tap outside: a cancelable dialog closes without a button.
    public static synchronized boolean cancel() {
        final AlertDialog dialog = onScreen;
        if (dialog == null || !cancelable) {
            return false;
        }
        post(dialog::cancel);
        return true;
    }

    public static synchronized boolean holds(String permission) {
        return granted.contains(permission);
    }

    public static synchronized void asked(Activity activity, String[] permissions, int requestCode) {
        asker = activity;
        asked = permissions;
        askedCode = requestCode;
    }

    // The player answers the prompt: the activity hears it on the UI thread. False when nothing was asked.
    public static synchronized boolean answer(boolean allow) {
        final Activity activity = asker;
        final String[] permissions = asked;
        final int code = askedCode;
        if (activity == null) {
            return false;
        }
        asker = null;
        final int[] results = new int[permissions.length];
        for (int i = 0; i < permissions.length; i++) {
            if (allow) {
                granted.add(permissions[i]);
            }
            results[i] = allow ? 0 : -1;
        }
        post(() -> activity.onRequestPermissionsResult(code, permissions, results));
        return true;
    }

    public static synchronized void reset() {
        granted.clear();
        onScreen = null;
        positive = null;
        negative = null;
        asker = null;
        asked = null;
    }
}
