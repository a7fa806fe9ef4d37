package com.google.android.gms.ads.rewarded;

import android.app.Activity;
import android.content.Context;
import com.google.android.gms.ads.AdError;
import com.google.android.gms.ads.AdRequest;
import com.google.android.gms.ads.FullScreenContentCallback;
import com.google.android.gms.ads.LoadAdError;
import com.google.android.gms.ads.OnUserEarnedRewardListener;
import standin.AdService;
import standin.Device;
import standin.Journal;

public abstract class RewardedAd {
    private FullScreenContentCallback callback;
    private boolean shown;

    public static void load(Context context, String adUnitId, AdRequest adRequest, RewardedAdLoadCallback loadCallback) {
        Journal.record("RewardedAd.load " + adUnitId + " " + adRequest);
        Journal.hand(loadCallback);
        final boolean fill = AdService.fill;
        Device.post(() -> {
            if (fill) {
                loadCallback.onAdLoaded(new RewardedAd() {});
            } else {
                loadCallback.onAdFailedToLoad(new LoadAdError(3, "No fill.", "com.google.android.gms.ads"));
            }
        });
    }

    public void setFullScreenContentCallback(FullScreenContentCallback fullScreenContentCallback) {
        Journal.record("RewardedAd.setFullScreenContentCallback" + (fullScreenContentCallback == null ? " none" : ""));
        Journal.hand(fullScreenContentCallback);
        callback = fullScreenContentCallback;
    }

    public void show(Activity activity, OnUserEarnedRewardListener userEarnedRewardListener) {
        Journal.record("RewardedAd.show");
        final FullScreenContentCallback to = callback;
        Journal.hand(userEarnedRewardListener);
        if (shown) {
            if (to != null) {
                Device.post(() -> to.onAdFailedToShowFullScreenContent(new AdError(1, "The ad has already been shown.", "com.google.android.gms.ads")));
            }
            return;
        }
        shown = true;
        AdService.showing(to, userEarnedRewardListener);
        if (to != null) {
            Device.post(to::onAdShowedFullScreenContent);
        }
    }
}
