package com.google.android.gms.ads;

import android.content.Context;
import android.view.ViewGroup;
import standin.AdService;
import standin.Device;
import standin.Journal;

public final class AdView extends ViewGroup {
    private String unitId;
    private AdListener listener;

    public AdView(Context context) {
        checkThread();
        Journal.record("AdView.<init>");
    }

    public void setAdSize(AdSize adSize) {
        Journal.record("AdView.setAdSize " + adSize);
    }

    public void setAdUnitId(String adUnitId) {
        Journal.record("AdView.setAdUnitId " + adUnitId);
        unitId = adUnitId;
    }

    public void setAdListener(AdListener adListener) {
        Journal.record("AdView.setAdListener" + (adListener == null ? " none" : ""));
        Journal.hand(adListener);
        listener = adListener;
    }

    public void loadAd(AdRequest adRequest) {
        checkThread();
        Journal.record("AdView.loadAd " + unitId + " " + adRequest);
        final AdListener to = listener;
        if (to == null) {
            return;
        }
        final boolean fill = AdService.fill;
        Device.post(() -> {
            if (fill) {
                to.onAdLoaded();
            } else {
                to.onAdFailedToLoad(new LoadAdError(3, "No fill.", "com.google.android.gms.ads"));
            }
        });
    }

    public void destroy() {
        checkThread();
        Journal.record("AdView.destroy");
        listener = null;
    }
}
