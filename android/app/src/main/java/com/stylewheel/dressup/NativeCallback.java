package com.stylewheel.dressup;

import android.content.DialogInterface;
import com.google.android.gms.ads.OnUserEarnedRewardListener;
import com.google.android.gms.ads.initialization.InitializationStatus;
import com.google.android.gms.ads.initialization.OnInitializationCompleteListener;
import com.google.android.gms.ads.rewarded.RewardItem;

// A Java callback whose work is native: it carries the id under which the native side keeps that work,
// and the native side drops the id when the callback is done with (a dialog closed, a task run, an ad gone).
// A call for an id already dropped does nothing.
final class NativeCallback implements Runnable, DialogInterface.OnClickListener, DialogInterface.OnDismissListener,
        OnInitializationCompleteListener, OnUserEarnedRewardListener {
    // What happened; the native side reads the same numbers.
    static final int RUN = 1;
    static final int CLICK = 2;
    static final int DISMISS = 3;
    static final int INITIALIZED = 4;
    static final int REWARD = 5;
    static final int LOADED = 6;
    static final int FAILED_TO_LOAD = 7;
    static final int OPENED = 8;
    static final int CLOSED = 9;
    static final int SHOWED = 10;
    static final int FAILED_TO_SHOW = 11;

    private final long id;

    NativeCallback(long id) {
        this.id = id;
    }

    @Override
    public void run() {
        call(id, RUN, null, 0);
    }

    @Override
    public void onClick(DialogInterface dialog, int which) {
        call(id, CLICK, dialog, which);
    }

    @Override
    public void onDismiss(DialogInterface dialog) {
        call(id, DISMISS, dialog, 0);
    }

    @Override
    public void onInitializationComplete(InitializationStatus status) {
        call(id, INITIALIZED, status, 0);
    }

    @Override
    public void onUserEarnedReward(RewardItem reward) {
        call(id, REWARD, reward, 0);
    }

    // Registered by the native library when it loads.
    static native void call(long id, int event, Object subject, int number);

    static native void permissionsResult(int requestCode, String[] permissions, int[] grantResults);
}
