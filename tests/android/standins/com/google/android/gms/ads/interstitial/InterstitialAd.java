package com.google.android.gms.ads.interstitial;

import android.app.Activity;
import android.content.Context;
import com.google.android.gms.ads.AdError;
import com.google.android.gms.ads.AdRequest;
import com.google.android.gms.ads.FullScreenContentCallback;
import com.google.android.gms.ads.LoadAdError;
import standin.AdService;
import standin.Device;
import standin.Journal;

public abstract class InterstitialAd {
    private FullScreenContentCallback callback;
    private boolean shown;

    public static void load(Context context, String adUnitId, AdRequest adRequest, InterstitialAdLoadCallback loadCallback) {
        Journal.record("InterstitialAd.load " + adUnitId + " " + adRequest);
        Journal.hand(loadCallback);
        final boolean fill = AdService.fill;
        Device.post(() -> {
            if (fill) {
                loadCallback.onAdLoaded(new InterstitialAd() {});
            } else {
                loadCallback.onAdFailedToLoad(new LoadAdError(3, "No fill.", "com.google.android.gms.ads"));
            }
        });
    }

    public void setFullScreenContentCallback(FullScreenContentCallback fullScreenContentCallback) {
        Journal.record("InterstitialAd.setFullScreenContentCallback" + (fullScreenContentCallback == null ? " none" : ""));
        Journal.hand(fullScreenContentCallback);
        callback = fullScreenContentCallback;
    }

    public void show(Activity activity) {
        Journal.record("InterstitialAd.show");
        final FullScreenContentCallback to = callback;
        if (shown) {
            if (to != null) {
                Device.post(() -> to.onAdFailedToShowFullScreenContent(new AdError(1, "The ad has already been shown.", "com.google.android.gms.ads")));
            }
            return;
        }
        shown = true;
        AdService.showing(to, null);
        if (to != null) {
            Device.post(to::onAdShowedFullScreenContent);
        }
    }
}
