/*
 * Stores one picture per task on the worker thread and reports the outcome through the queue.
 * SaveImage refuses bad names and incomplete pixels before any work is queued, then the task
 * encodes the picture to PNG bytes and picks a store by system version. Both stores take the same
 * bytes, album and name and answer whether the picture was kept. They work through the Java call
 * table, so that table has to be loaded before the first picture is saved.
 */
#include "platform/android/JavaGallery.h"

#include <filesystem>
#include <optional>

#include "platform/android/JavaApi.h"
#include "platform/android/JavaPermissions.h"
#include "platform/core/Log.h"
#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/DesktopGallery.h"

namespace rt::android {
namespace {

// One ContentValues with string entries and at most one integer entry.
Local<> Values(JNIEnv* e, std::initializer_list<std::pair<const char*, std::string>> strings, const char* intKey, int value) {
    // An empty result means that some step failed, so a caller never gets a half-filled set. It
    // has to test for that before passing the values on.
    Local<> values = CallObject(e, Member::ContentValuesNew, nullptr);
    if (!values) return {};
    for (const auto& [key, text] : strings) {
        Local<jstring> k = JavaString(e, key), v = JavaString(e, text);
        if (!k || !v || !CallVoid(e, Member::ContentValuesPutString, values.get(), {Obj(k.get()), Obj(v.get())})) return {};
    }
    if (intKey) {
        Local<jstring> k = JavaString(e, intKey);
        // ContentValues holds objects, so the int is boxed as a java.lang.Integer first. A null
        // intKey skips this block and leaves only the strings.
        Local<> boxed = CallObject(e, Member::IntegerValueOf, nullptr, {Int(value)});
        if (!k || !boxed || !CallVoid(e, Member::ContentValuesPutInteger, values.get(), {Obj(k.get()), Obj(boxed.get())}))
            return {};
    }
    return values;
}

}  // namespace

JavaGallery::JavaGallery(JavaActivity& activity, Png& png, MainThreadQueue& queue)
    : activity(activity), png(png), queue(queue), worker("gallery") {}

void JavaGallery::SaveImage(RgbImage image, const std::string& album, const std::string& fileName, SaveDone done) {
    // Every outcome, early refusals included, goes through the queue, so done is never called
    // directly from SaveImage or from the worker. An empty done posts nothing.
    auto report = [this](SaveDone done, bool stored) {
        if (done) queue.Post([done = std::move(done), stored] { done(stored); });
    };
    if (!desktop::DesktopGallery::IsSafeName(album, fileName)) {
        Log::Info("Picture not saved: album \"" + album + "\" and name \"" + fileName + "\" would leave the gallery");
        return report(std::move(done), false);
    }
    if (!Png::IsWhole(image)) {
        Log::Info("Picture not saved: its pixels do not fill its size");
        return report(std::move(done), false);
    }
    // The task owns what it uses: the pixels are moved in, and the two names are copied because
    // the caller's references may be gone when it runs. The lambda is mutable so that done can be
    // moved out at the end.
    worker.Post([this, image = std::move(image), album, fileName, done = std::move(done), report]() mutable {
        std::string error;
        const std::optional<std::string> bytes = png.Encode(image, error);
        bool stored = false;
        if (!bytes) {
            Log::Info("Picture not saved: " + error);
        } else if (SdkVersion() >= MediaStoreWithoutPermissionSdk) {
            // Version 29 and up comes here, while 28 takes the folder. An unreadable version is 0,
            // so it takes the folder too.
            stored = StoreInMediaStore(*bytes, album, fileName);
        } else {
            stored = StoreInPicturesFolder(*bytes, album, fileName);
        }
        report(std::move(done), stored);
    });
}

bool JavaGallery::StoreInMediaStore(const std::string& bytes, const std::string& album, const std::string& fileName) {
    ThreadEnv env;
    if (!env) return false;
    JNIEnv* e = env.get();
    Local<> resolver = CallObject(e, Member::ActivityGetContentResolver, activity.Object());
    Local<> collection = CallObject(e, Member::MediaStoreExternalContentUri, nullptr);
    // The row starts with is_pending at 1, and the update further down sets it to 0 once the bytes
    // are written and the stream is closed. The album serves as the path relative to the shared
    // storage.
    Local<> values = Values(e, {{"_display_name", fileName}, {"mime_type", "image/png"}, {"relative_path", album}},
                            "is_pending", 1);
    if (!resolver || !collection || !values) return false;
    Local<> row = CallObject(e, Member::ResolverInsert, resolver.get(), {Obj(collection.get()), Obj(values.get())});
    if (!row) {
        Log::Info("Picture not saved: the media store took no row for " + fileName);
        return false;
    }
    bool written = false;
    if (Local<> out = CallObject(e, Member::ResolverOpenOutputStream, resolver.get(), {Obj(row.get())})) {
        Local<jbyteArray> array(e, e->NewByteArray(static_cast<jsize>(bytes.size())));
        if (!Failed(e, "Making the picture's bytes") && array) {
            e->SetByteArrayRegion(array.get(), 0, static_cast<jsize>(bytes.size()), reinterpret_cast<const jbyte*>(bytes.data()));
            written = !Failed(e, "Copying the picture's bytes") &&
                      CallVoid(e, Member::OutputStreamWrite, out.get(), {Obj(array.get())});
        }
        // Closed even after a failed write, so the stream does not linger.
        written = CallVoid(e, Member::OutputStreamClose, out.get()) && written;
    }
    if (written) {
        // Only is_pending is sent, so the row's name, type and path stay as inserted. The row's
        // own address selects it, which is why the selection arguments are null, and exactly one
        // changed row counts as success.
        Local<> done = Values(e, {}, "is_pending", 0);
        jint rows = 0;
        written = done && CallInt(e, Member::ResolverUpdate, resolver.get(), {Obj(row.get()), Obj(done.get()), Obj(nullptr), Obj(nullptr)}, rows) &&
                  rows == 1;
    }
    // Reached when opening, writing, closing or publishing failed. The row already exists by then,
    // so it is deleted; the result of the delete does not change the answer.
    if (!written) {
        jint ignored = 0;
        CallInt(e, Member::ResolverDelete, resolver.get(), {Obj(row.get()), Obj(nullptr), Obj(nullptr)}, ignored);
        Log::Info("Picture not saved: writing " + fileName + " to the media store failed");
        return false;
    }
    Log::Info("Picture saved to the media store as " + album + "/" + fileName);
    return true;
}

bool JavaGallery::StoreInPicturesFolder(const std::string& bytes, const std::string& album, const std::string& fileName) {
    ThreadEnv env;
    if (!env) return false;
    JNIEnv* e = env.get();
    Local<> root = CallObject(e, Member::EnvironmentExternalStorage, nullptr);
    Local<> rootPath = root ? CallObject(e, Member::FileAbsolutePath, root.get()) : Local<>();
    if (!rootPath) return false;
    const std::filesystem::path folder = std::filesystem::path(FromJava(e, static_cast<jstring>(rootPath.get()))) / album;
    std::error_code ec;
    // The error code is tested rather than the return value, which is also false when the folder
    // already exists.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Info("Picture not saved: could not make " + folder.string() + ": " + ec.message());
        return false;
    }
    const std::filesystem::path wanted = folder / fileName;
    std::filesystem::path placed = wanted;
    // Looks for a name not yet taken: if cat.png exists, cat (2).png is tried, then cat (3).png,
    // up to cat (1000).png. The test of ec keeps a failed lookup from passing for a free name; it
    // enters the body and ends the save.
    for (int n = 2; std::filesystem::exists(placed, ec) || ec; ++n) {
        if (ec || n > 1000) {
            Log::Info("Picture not saved to " + wanted.string() + ": no free name");
            return false;
        }
        placed = folder / (wanted.stem().string() + " (" + std::to_string(n) + ")" + wanted.extension().string());
    }
    try {
        desktop::AtomicWriteFile(placed.string(), bytes);
    } catch (const std::exception& x) {
        Log::Info("Picture not saved to " + placed.string() + ": " + x.what());
        return false;
    }
    Log::Info("Picture saved to " + placed.string());
    // The gallery shows a file in the shared folder once the media scanner has seen it.
    Local<jstring> path = JavaString(e, placed.string()), mime = JavaString(e, "image/png");
    // The file is already in place here, so a failure in preparing or starting the scan still
    // answers true. Answering false would report a stored picture as lost.
    if (!path || !mime) return true;
    Local<jobjectArray> paths(e, e->NewObjectArray(1, ClassOf(JavaClass::String), path.get()));
    if (Failed(e, "Making the scan list")) return true;
    Local<jobjectArray> mimes(e, e->NewObjectArray(1, ClassOf(JavaClass::String), mime.get()));
    if (Failed(e, "Making the scan list")) return true;
    CallVoid(e, Member::MediaScannerScanFile, nullptr, {Obj(activity.Object()), Obj(paths.get()), Obj(mimes.get()), Obj(nullptr)});
    return true;
}

}  // namespace rt::android
