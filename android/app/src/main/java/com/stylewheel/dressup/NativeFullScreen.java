package com.stylewheel.dressup;

import com.google.android.gms.ads.AdError;
import com.google.android.gms.ads.FullScreenContentCallback;

// What a full-screen ad does once shown, handed to the native side.
final class NativeFullScreen extends FullScreenContentCallback {
    private final long id;

    NativeFullScreen(long id) {
        this.id = id;
    }

    @Override
    public void onAdShowedFullScreenContent() {
        NativeCallback.call(id, NativeCallback.SHOWED, null, 0);
    }

    @Override
    public void onAdDismissedFullScreenContent() {
        NativeCallback.call(id, NativeCallback.CLOSED, null, 0);
    }

    @Override
    public void onAdFailedToShowFullScreenContent(AdError error) {
        NativeCallback.call(id, NativeCallback.FAILED_TO_SHOW, error, 0);
    }
}
