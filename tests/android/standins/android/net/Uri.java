package android.net;

import standin.Journal;

public abstract class Uri {
    public static Uri parse(String uriString) {
        Journal.record("Uri.parse " + uriString);
        return new Uri() {
            @Override
            public String toString() {
                return uriString;
            }
        };
    }
}
