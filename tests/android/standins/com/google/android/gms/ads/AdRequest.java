package com.google.android.gms.ads;

import android.os.Bundle;
import com.google.android.gms.ads.mediation.MediationExtrasReceiver;
import java.util.LinkedHashMap;
import java.util.Map;

public class AdRequest {
    private final Map<String, Bundle> extras;

    private AdRequest(Map<String, Bundle> extras) {
        this.extras = extras;
    }

    public Bundle getNetworkExtrasBundle(Class<? extends MediationExtrasReceiver> adapterClass) {
        return extras.get(adapterClass.getName());
    }

    // What a load records: the configuration's child-directed tag, then each adapter's extras.
    @Override
    public String toString() {
        StringBuilder s = new StringBuilder("child=" + MobileAds.getRequestConfiguration().getTagForChildDirectedTreatment());
        for (Map.Entry<String, Bundle> e : extras.entrySet()) {
            s.append(' ').append(e.getKey().substring(e.getKey().lastIndexOf('.') + 1)).append('{').append(e.getValue()).append('}');
        }
        return s.toString();
    }

    public static class Builder {
        private final Map<String, Bundle> extras = new LinkedHashMap<>();

        public Builder() {}

        public Builder addNetworkExtrasBundle(Class<? extends MediationExtrasReceiver> adapterClass, Bundle networkExtras) {
            extras.put(adapterClass.getName(), networkExtras);
            return this;
        }

        public AdRequest build() {
            return new AdRequest(new LinkedHashMap<>(extras));
        }
    }
}
