package standin;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

// What the stand-ins received, in order, one line a call; the calls armed to fail; and every callback
// object they were handed, held weakly, so a test can tell whether anything still holds one.
public final class Journal {
    private static final List<String> lines = new ArrayList<>();
    private static final List<String> faults = new ArrayList<>();
    private static final List<WeakReference<Object>> handed = new ArrayList<>();

    private Journal() {}

    // Throws, once, for the next call whose line starts with an armed prefix.
    public static void record(String line) {
        String fault = null;
        synchronized (Journal.class) {
            lines.add(line);
            for (String prefix : faults) {
                if (line.startsWith(prefix)) {
                    fault = prefix;
                    break;
                }
            }
            if (fault != null) {
                faults.remove(fault);
            }
        }
        if (fault != null) {
            throw new IllegalStateException("refused " + line);
        }
    }

    public static synchronized void failNext(String prefix) {
        faults.add(prefix);
    }

    // The lines since the last take, joined by newlines.
    public static synchronized String take() {
        String all = String.join("\n", lines);
        lines.clear();
        return all;
    }

    public static synchronized void hand(Object callback) {
        if (callback != null) {
            handed.add(new WeakReference<>(callback));
        }
    }

    // How many handed callbacks are still reachable after collections that had every chance to free them.
    public static int stillHeld() throws InterruptedException {
        int live = 0;
        for (int round = 0; round < 40; round++) {
            System.gc();
            live = 0;
            synchronized (Journal.class) {
                handed.removeIf(r -> r.get() == null);
                live = handed.size();
            }
            if (live == 0) {
                return 0;
            }
            Thread.sleep(10);
        }
        return live;
    }

    // Threads of the VM with this name (a native thread stays one until it detaches).
    public static int threadsNamed(String name) {
        int n = 0;
        for (Thread t : Thread.getAllStackTraces().keySet()) {
            if (t.getName().equals(name)) {
                n++;
            }
        }
        return n;
    }

    public static synchronized void reset() {
        lines.clear();
        faults.clear();
    }
}
