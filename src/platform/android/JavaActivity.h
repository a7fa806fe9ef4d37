// The host activity and the bridge on the phone: tasks for the UI thread as Java runnables, alert dialogs
// built through the Java builder, view intents and the process exit.
#pragma once

#include <jni.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/android/Jni.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/Preferences.h"

namespace rt::android {

class JavaActivity : public Activity {
public:
    // activity: the host activity (any reference; a global one is kept).
    JavaActivity(JNIEnv* env, jobject activity);

    // Any thread. The task runs once on the UI thread, from a Runnable whose global reference is released
    // when it has run. Posted from any other thread, it runs later; posted from the UI thread itself, the
    // phone runs it at once. A failed post is logged and the task dropped.
    void RunOnUiThread(std::function<void()> task) override;
    // UI thread. Builds and shows the dialog; its clicks reach the dialog's listeners on the UI thread. The
    // listeners' Java objects are released when the dialog closes (button, back key or tap outside).
    void ShowDialog(std::shared_ptr<AlertDialog> dialog) override;
    // Main thread. An ACTION_VIEW intent for the address; a phone without an app for it logs a line.
    void StartViewActivity(const std::string& uri) override { ViewAddress(uri); }
    // The same, telling whether an activity was started for it.
    bool ViewAddress(const std::string& uri);

    jobject Object() const { return activity.get(); }

private:
    Global activity;
};

class JavaBridge : public AndroidBridge {
public:
    // preferences may be null: they are saved before the process ends.
    JavaBridge(JNIEnv* env, jobject activity, Preferences* preferences);

    Activity& CurrentActivity() override { return activity; }
    // System.exit: the process ends inside the call. Should Java refuse, the refusal is logged and the
    // call returns.
    void SystemExit(int code) override;

    JavaActivity& Host() { return activity; }

private:
    JavaActivity activity;
    Preferences* preferences;
};

}  // namespace rt::android
