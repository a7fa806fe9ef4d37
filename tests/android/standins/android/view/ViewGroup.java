package android.view;

import java.util.ArrayList;
import java.util.List;
import standin.Journal;

public abstract class ViewGroup extends View implements ViewParent {
    private final List<View> children = new ArrayList<>();

    public static class LayoutParams {
        public static final int WRAP_CONTENT = -2;
        public int width;
        public int height;

        public LayoutParams(int width, int height) {
            this.width = width;
            this.height = height;
        }

        @Override
        public String toString() {
            return width + "x" + height;
        }
    }

    public void addView(View child, LayoutParams params) {
        checkThread();
        children.add(child);
        child.parent = this;
    }

    public void removeView(View view) {
        checkThread();
        Journal.record("ViewGroup.removeView " + view.getClass().getSimpleName());
        children.remove(view);
        view.parent = null;
    }

    public int getChildCount() {
        return children.size();
    }
}
