package com.google.android.gms.ads;

import android.content.Context;
import standin.Device;

public final class AdSize {
    private final int width;
    private final int height;

    public AdSize(int width, int height) {
        this.width = width;
        this.height = height;
    }

    public int getHeightInPixels(Context context) {
        return Math.round(height * Device.density);
    }

    @Override
    public String toString() {
        return width + "x" + height + "_as";
    }
}
