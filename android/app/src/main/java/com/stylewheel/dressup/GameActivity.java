package com.stylewheel.dressup;

import android.os.Bundle;
import org.libsdl.app.SDLActivity;

// The activity that hosts the game: the native side finds it through current() and hears the answers
// to its permission requests through it.
public class GameActivity extends SDLActivity {
    private static volatile GameActivity current;

    public static GameActivity current() {
        return current;
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        current = this;
    }

    @Override
    protected void onDestroy() {
        if (current == this) {
            current = null;
        }
        super.onDestroy();
    }

    @Override
    public void onRequestPermissionsResult(int requestCode, String[] permissions, int[] grantResults) {
        super.onRequestPermissionsResult(requestCode, permissions, grantResults);
        NativeCallback.permissionsResult(requestCode, permissions, grantResults);
    }
}
