package com.stylewheel.dressup;

import com.google.android.gms.ads.LoadAdError;
import com.google.android.gms.ads.rewarded.RewardedAd;
import com.google.android.gms.ads.rewarded.RewardedAdLoadCallback;

// The answer to one rewarded-ad load, handed to the native side.
final class NativeRewardedLoad extends RewardedAdLoadCallback {
    private final long id;

    NativeRewardedLoad(long id) {
        this.id = id;
    }

    @Override
    public void onAdLoaded(RewardedAd ad) {
        NativeCallback.call(id, NativeCallback.LOADED, ad, 0);
    }

    @Override
    public void onAdFailedToLoad(LoadAdError error) {
        NativeCallback.call(id, NativeCallback.FAILED_TO_LOAD, error, 0);
    }
}
