package com.stylewheel.dressup;

import com.google.android.gms.ads.AdListener;
import com.google.android.gms.ads.LoadAdError;

// The banner's events, handed to the native side (the SDK's listener is a class, not an interface).
final class NativeAdListener extends AdListener {
    private final long id;

    NativeAdListener(long id) {
        this.id = id;
    }

    @Override
    public void onAdLoaded() {
        NativeCallback.call(id, NativeCallback.LOADED, null, 0);
    }

    @Override
    public void onAdFailedToLoad(LoadAdError error) {
        NativeCallback.call(id, NativeCallback.FAILED_TO_LOAD, error, 0);
    }

    @Override
    public void onAdOpened() {
        NativeCallback.call(id, NativeCallback.OPENED, null, 0);
    }

    @Override
    public void onAdClosed() {
        NativeCallback.call(id, NativeCallback.CLOSED, null, 0);
    }
}
