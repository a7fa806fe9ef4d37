package android.os;

import java.io.File;
import standin.Device;
import standin.Journal;

public class Environment {
    public static File getExternalStorageDirectory() {
        Journal.record("Environment.getExternalStorageDirectory");
        return new File(Device.storageRoot);
    }
}
