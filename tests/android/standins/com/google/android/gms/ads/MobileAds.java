package com.google.android.gms.ads;

import android.content.Context;
import com.google.android.gms.ads.initialization.AdapterStatus;
import com.google.android.gms.ads.initialization.InitializationStatus;
import com.google.android.gms.ads.initialization.OnInitializationCompleteListener;
import java.util.Collections;
import java.util.Map;
import standin.Device;
import standin.Journal;

public class MobileAds {
    private static volatile RequestConfiguration configuration = RequestConfiguration.unset;

    public static void initialize(Context context, OnInitializationCompleteListener listener) {
        Journal.record("MobileAds.initialize");
        Journal.hand(listener);
        if (listener != null) {
            Device.post(() -> listener.onInitializationComplete(new InitializationStatus() {
                @Override
                public Map<String, AdapterStatus> getAdapterStatusMap() {
                    return Collections.emptyMap();
                }
            }));
        }
    }

    public static void setRequestConfiguration(RequestConfiguration requestConfiguration) {
        Journal.record("MobileAds.setRequestConfiguration child=" + requestConfiguration.getTagForChildDirectedTreatment());
        configuration = requestConfiguration;
    }

    public static RequestConfiguration getRequestConfiguration() {
        return configuration;
    }
}
