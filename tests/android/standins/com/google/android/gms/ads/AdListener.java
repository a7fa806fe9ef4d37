package com.google.android.gms.ads;

public abstract class AdListener {
    public void onAdClosed() {}

    public void onAdFailedToLoad(LoadAdError error) {}

    public void onAdLoaded() {}

    public void onAdOpened() {}
}
