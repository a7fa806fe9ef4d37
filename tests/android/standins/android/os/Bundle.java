package android.os;

import java.util.LinkedHashMap;
import java.util.Map;

public final class Bundle {
    private final Map<String, String> strings = new LinkedHashMap<>();

    public Bundle() {}

    public void putString(String key, String value) {
        strings.put(key, value);
    }

    public String getString(String key) {
        return strings.get(key);
    }

    @Override
    public String toString() {
        StringBuilder s = new StringBuilder();
        for (Map.Entry<String, String> e : strings.entrySet()) {
            if (s.length() > 0) {
                s.append(' ');
            }
            s.append(e.getKey()).append('=').append(e.getValue());
        }
        return s.toString();
    }
}
