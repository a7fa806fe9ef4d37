/*
 * Turns native requests into Java calls on the host activity: tasks for the UI thread, alert
 * dialogs, view intents and, through the bridge that owns the activity, the process exit. Java
 * objects that must call back come from MakeCallback, and their ids decide how long they live: a
 * posted task releases its own when it runs, while a dialog gathers its ids in one shared list
 * that the dismiss event releases. In dialogs and intents the first Java step that fails ends the
 * work.
 */
#include "platform/android/JavaActivity.h"

#include <vector>

#include "platform/android/Callbacks.h"
#include "platform/android/JavaApi.h"
#include "platform/core/Log.h"

namespace rt::android {

JavaActivity::JavaActivity(JNIEnv* env, jobject activity) : activity(env, activity) {}

void JavaActivity::RunOnUiThread(std::function<void()> task) {
    ThreadEnv env;
    if (!env) return;
    MadeCallback runnable = MakeCallback(env.get(), Member::NativeCallbackNew,
                                         [task = std::move(task)](JNIEnv*, jlong self, Event event, jobject, int) {
                                             if (event != Event::Run) return;
                                             // Released before the task runs, so the table no
                                             // longer holds this entry even if the task posts more
                                             // work or never returns.
                                             ReleaseCallback(self);
                                             task();
                                         });
    if (!runnable.id) {
        Log::Info("A task for the UI thread was dropped: no runnable for it");
        return;
    }
    // When Java refuses the post no Run event will come, so the runnable has to be released here.
    if (!CallVoid(env.get(), Member::ActivityRunOnUiThread, activity.get(), {Obj(runnable.object)})) {
        ReleaseCallback(runnable.id);
    }
}

void JavaActivity::ShowDialog(std::shared_ptr<AlertDialog> dialog) {
    ThreadEnv env;
    if (!env || !dialog) return;
    JNIEnv* e = env.get();
    const DialogContent& content = dialog->Content();
    // Everything made for this dialog goes when it closes, or at once if it never shows.
    auto made = std::make_shared<std::vector<jlong>>();
    // Copies of this lambda share the one list, so ids added later are released too, among them
    // that of the dismiss listener.
    auto releaseAll = [made] {
        for (jlong id : *made) ReleaseCallback(id);
    };
    // Captures by reference, so it may be called only while ShowDialog runs; the dismiss callback
    // takes releaseAll by value instead.
    auto fail = [&](const char* step) {
        releaseAll();
        Log::Info(std::string("The dialog was not shown: ") + step + " failed");
    };

    Local<> builder = CallObject(e, Member::BuilderNew, nullptr, {Obj(activity.get())});
    if (!builder) return fail("making its builder");
    // The builder's setters return the builder, so an empty result means the call failed.
    auto setText = [&](Member m, const std::string& text) {
        Local<jstring> s = JavaString(e, text);
        return s && CallObject(e, m, builder.get(), {Obj(s.get())});
    };
    if (!content.title.empty() && !setText(Member::BuilderSetTitle, content.title)) return fail("its title");
    if (!setText(Member::BuilderSetMessage, content.message)) return fail("its message");
    if (!CallObject(e, Member::BuilderSetCancelable, builder.get(), {Bool(content.cancelable)}))
        return fail("its cancelable flag");

    // No text means no button, which counts as success. The click callback holds the dialog and
    // its listener, so both live at least until that callback is released.
    auto button = [&](Member m, const std::string& text, const std::shared_ptr<DialogClickListener>& listener) {
        if (text.empty()) return true;
        MadeCallback click = MakeCallback(e, Member::NativeCallbackNew,
                                          [dialog, listener](JNIEnv*, jlong, Event event, jobject, int which) {
                                              if (event == Event::Click && listener) listener->OnClick(dialog.get(), which);
                                          });
        if (!click.id) return false;
        // Listed before the Java calls below, so that a failure in them still releases it through
        // fail.
        made->push_back(click.id);
        Local<jstring> s = JavaString(e, text);
        return s && CallObject(e, m, builder.get(), {Obj(s.get()), Obj(click.object)});
    };
    if (!button(Member::BuilderSetPositiveButton, content.positiveText, content.positive)) return fail("its positive button");
    if (!button(Member::BuilderSetNegativeButton, content.negativeText, content.negative)) return fail("its negative button");

    // Android closes the dialog after a button and on the back key; either way the dismiss listener runs last.
    MadeCallback dismiss = MakeCallback(e, Member::NativeCallbackNew, [releaseAll](JNIEnv*, jlong, Event event, jobject, int) {
        if (event == Event::Dismiss) releaseAll();
    });
    if (!dismiss.id) return fail("its dismiss listener");
    // From here the dismiss event releases the whole list, including the callback that is running
    // at that moment.
    made->push_back(dismiss.id);
    if (!CallObject(e, Member::BuilderSetOnDismissListener, builder.get(), {Obj(dismiss.object)}))
        return fail("its dismiss listener");

    Local<> created = CallObject(e, Member::BuilderCreate, builder.get());
    if (!created) return fail("creating it");
    if (!CallVoid(e, Member::DialogShow, created.get())) return fail("showing it");
}

bool JavaActivity::ViewAddress(const std::string& uri) {
    ThreadEnv env;
    if (!env) return false;
    JNIEnv* e = env.get();
    Local<jstring> address = JavaString(e, uri);
    // Each step runs only if the one before it gave an object, so a failure at any of them reaches
    // the single check below as an empty intent.
    Local<> parsed = address ? CallObject(e, Member::UriParse, nullptr, {Obj(address.get())}) : Local<>();
    Local<> action = parsed ? CallObject(e, Member::IntentActionView, nullptr) : Local<>();
    Local<> intent = action ? CallObject(e, Member::IntentNew, nullptr, {Obj(action.get()), Obj(parsed.get())}) : Local<>();
    // startActivity throws when no app takes the intent, which CallVoid turns into false.
    if (!intent || !CallVoid(e, Member::ActivityStartActivity, activity.get(), {Obj(intent.get())})) {
        Log::Info("Nothing on the phone opened " + uri);
        return false;
    }
    return true;
}

JavaBridge::JavaBridge(JNIEnv* env, jobject activity, Preferences* preferences)
    : activity(env, activity), preferences(preferences) {}

void JavaBridge::SystemExit(int code) {
    // The process ends inside System.exit, with no later moment to write what is still unsaved.
    if (preferences) preferences->Save();
    ThreadEnv env;
    if (!env) return;
    Log::Info("System exit " + std::to_string(code));
    CallVoid(env.get(), Member::SystemExit, nullptr, {Int(code)});
}

}  // namespace rt::android
