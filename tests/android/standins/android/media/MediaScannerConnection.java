package android.media;

import android.content.Context;
import android.net.Uri;
import standin.Journal;

public class MediaScannerConnection {
    public interface OnScanCompletedListener {
        void onScanCompleted(String path, Uri uri);
    }

    public static void scanFile(Context context, String[] paths, String[] mimeTypes, OnScanCompletedListener callback) {
        Journal.record("MediaScannerConnection.scanFile " + String.join(",", paths) + " " + String.join(",", mimeTypes));
        Journal.hand(callback);
    }
}
