// The gallery on the desktop: PNG files under the user's pictures folder, written by a worker thread.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/core/MainThreadQueue.h"
#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/TaskThread.h"
#include "platform/services/Gallery.h"
#include "platform/services/Png.h"

namespace rt::desktop {

// A picture lands at <picturesFolder>/<album>/<fileName>, folders made as needed. The phone's
// albums sit in its "Pictures" folder ("Pictures/My Game"); here the user's pictures folder is that
// folder, so a leading "Pictures" segment of the album is not repeated inside it. The PNG is written
// atomically (AtomicWriteFile), so a half-written picture never shows, and a name already taken gets
// " (2)", " (3)", ... before its extension instead of being overwritten. Bad names and wrong pixel
// counts are refused and logged; encoding or writing failures are logged. Every SaveImage's done
// callback is posted to the queue once the picture is stored or has failed. The temporary files a
// crash left in an album folder are removed (one log line each) before the first picture goes there,
// and at start for the game's own album (TidyAlbum).
class DesktopGallery : public Gallery {
public:
    // png encodes the pictures on the worker thread; it must outlive the gallery.
    DesktopGallery(std::string picturesFolder, Png& png, MainThreadQueue& queue = MainQueue());
    // Finishes the pictures already handed over, then stops the worker.
    ~DesktopGallery() override = default;

    // $XDG_PICTURES_DIR, else XDG_PICTURES_DIR of ~/.config/user-dirs.dirs, else ~/Pictures.
    static std::string DefaultFolder();
    // Whether album and fileName stay inside the pictures folder.
    static bool IsSafeName(const std::string& album, const std::string& fileName);

    // The folder under the pictures folder that album names (a leading "Pictures" segment dropped).
    static std::string AlbumFolder(const std::string& album);

    void SaveImage(RgbImage image, const std::string& album, const std::string& fileName,
                   SaveDone done = {}) override;
    void SaveLook(RgbaImage picture, std::string lookText, const std::string& album, const std::string& name,
                  SaveDone done = {}) override;
    // Removes, on the worker, the temporary files a crash left in album's folder; another game's
    // picture in the making is left alone (RemoveAbandonedTempFiles).
    void TidyAlbum(const std::string& album);
    // Blocks until every picture handed over so far is written (or has failed).
    void WaitIdle() { worker.WaitIdle(); }
    // Main thread, before the first save. On (deterministic runs): SaveImage returns once the picture is
    // written and its done posted, still from the worker.
    void SetFrameSynced(bool on) { frameSynced = on; }
    // Main thread, before the first save. On: every picture is written on the calling thread instead of the
    // worker, so it is stored when SaveImage returns. For a frame-synced run in the browser, whose page thread
    // carries out the worker's file calls and so must never wait for the worker.
    void SetWritesOnCaller(bool on) { writesOnCaller = on; }

    const std::string& Folder() const { return folder; }

    // For tests: consulted before every step of every picture's write.
    void SetFaultHook(FaultHook hook) { faultHook = std::move(hook); }

private:
    // The path the picture was stored at, or "" when it failed.
    std::string Write(const RgbImage& image, const std::string& path);
    // The stem the picture and its look file were stored under, or "" when they failed.
    std::string WriteLook(const RgbaImage& image, const std::string& lookText, const std::string& stemPath);
    void Report(SaveDone done, bool stored);
    // The writing thread only: the tidy-up of one album folder, once per run.
    void Tidy(const std::string& albumFolder);
    // Runs task on the worker (waited for in a frame-synced run), or at once with writesOnCaller.
    void Run(std::function<void()> task);

    std::string folder;
    Png& png;
    MainThreadQueue& queue;
    bool frameSynced = false;
    bool writesOnCaller = false;
    FaultHook faultHook;
    std::set<std::string> tidied;  // the writing thread's only
    // Last member: it finishes its pictures before the others go.
    TaskThread worker;
};

}  // namespace rt::desktop
