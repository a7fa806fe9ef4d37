package android.content;

import standin.Device;
import standin.Journal;

public abstract class Context {
    public int checkSelfPermission(String permission) {
        Journal.record("Context.checkSelfPermission " + permission);
        return Device.holds(permission) ? 0 : -1;
    }

    public ContentResolver getContentResolver() {
        Journal.record("Context.getContentResolver");
        return ContentResolver.shared;
    }
}
