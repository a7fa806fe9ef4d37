package com.stylewheel.dressup;

import com.google.android.gms.ads.LoadAdError;
import com.google.android.gms.ads.interstitial.InterstitialAd;
import com.google.android.gms.ads.interstitial.InterstitialAdLoadCallback;

// The answer to one interstitial load, handed to the native side.
final class NativeInterstitialLoad extends InterstitialAdLoadCallback {
    private final long id;

    NativeInterstitialLoad(long id) {
        this.id = id;
    }

    @Override
    public void onAdLoaded(InterstitialAd ad) {
        NativeCallback.call(id, NativeCallback.LOADED, ad, 0);
    }

    @Override
    public void onAdFailedToLoad(LoadAdError error) {
        NativeCallback.call(id, NativeCallback.FAILED_TO_LOAD, error, 0);
    }
}
