package android.view;

import standin.Device;
import standin.Journal;

public class View {
    public static final int VISIBLE = 0;
    public static final int GONE = 8;
    ViewParent parent;

    // As the phone does: views belong to the UI thread.
    protected static void checkThread() {
        if (!Device.onUiThread()) {
            throw new IllegalStateException("Only the original thread that created a view hierarchy can touch its views.");
        }
    }

    public void setVisibility(int visibility) {
        checkThread();
        Journal.record(getClass().getSimpleName() + ".setVisibility " + visibility);
    }

    public void setLayoutParams(ViewGroup.LayoutParams params) {
        checkThread();
        Journal.record(getClass().getSimpleName() + ".setLayoutParams " + params);
    }

    public final ViewParent getParent() {
        return parent;
    }
}
