package android.content;

import android.net.Uri;
import java.io.ByteArrayOutputStream;
import java.io.FileNotFoundException;
import java.io.OutputStream;
import java.util.HashMap;
import java.util.Map;
import standin.Journal;

// The media store's side of the resolver: rows by address, each with its values and the bytes written to it.
public abstract class ContentResolver {
    static final ContentResolver shared = new ContentResolver() {};
    private static final Map<String, ContentValues> rows = new HashMap<>();
    private static final Map<String, byte[]> contents = new HashMap<>();
    private static int next = 1;

    public final Uri insert(Uri url, ContentValues values) {
        Journal.record("ContentResolver.insert " + url + " " + values);
        synchronized (ContentResolver.class) {
            final String address = url + "/" + next++;
            Uri row = new Uri() {
                @Override
                public String toString() {
                    return address;
                }
            };
            ContentValues copy = new ContentValues();
            copy.values.putAll(values.values);
            rows.put(row.toString(), copy);
            return row;
        }
    }

    public final OutputStream openOutputStream(Uri uri) throws FileNotFoundException {
        Journal.record("ContentResolver.openOutputStream " + uri);
        final String key = uri.toString();
        synchronized (ContentResolver.class) {
            if (!rows.containsKey(key)) {
                throw new FileNotFoundException("No such row " + key);
            }
        }
        return new ByteArrayOutputStream() {
            @Override
            public void close() {
                Journal.record("OutputStream.close " + key + " " + size() + " bytes");
                synchronized (ContentResolver.class) {
                    contents.put(key, toByteArray());
                }
            }
        };
    }

    public final int update(Uri uri, ContentValues values, String where, String[] selectionArgs) {
        Journal.record("ContentResolver.update " + uri + " " + values);
        synchronized (ContentResolver.class) {
            ContentValues row = rows.get(uri.toString());
            if (row == null) {
                return 0;
            }
            row.values.putAll(values.values);
            return 1;
        }
    }

    public final int delete(Uri url, String where, String[] selectionArgs) {
        Journal.record("ContentResolver.delete " + url);
        synchronized (ContentResolver.class) {
            contents.remove(url.toString());
            return rows.remove(url.toString()) == null ? 0 : 1;
        }
    }

    // For the harness: a stored row's values, and its bytes.
    public static synchronized String rowOf(String uri) {
        ContentValues row = rows.get(uri);
        return row == null ? null : row.toString();
    }

    public static synchronized byte[] bytesOf(String uri) {
        return contents.get(uri);
    }
}
