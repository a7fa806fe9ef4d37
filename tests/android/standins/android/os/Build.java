package android.os;

public class Build {
    public static class VERSION {
        // Settable here, so one harness plays both older and newer systems.
        public static int SDK_INT = 33;
    }
}
