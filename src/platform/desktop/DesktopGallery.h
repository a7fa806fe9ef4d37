// The gallery on the desktop: PNG files under the user's pictures folder, written by a worker thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/Gallery.h"
#include "platform/MainThreadQueue.h"

namespace rt::desktop {

// A picture lands at <picturesFolder>/<album>/<fileName>, folders made as needed. The phone's
// albums sit in its "Pictures" folder ("Pictures/My Game"); here the user's pictures folder is that
// folder, so a leading "Pictures" segment of the album is not repeated inside it. The PNG is
// written under a temporary name and linked into place, so a half-written picture never shows and a
// name already taken gets " (2)", " (3)", ... before its extension instead of overwriting. Bad names
// and wrong pixel counts are refused and logged; encoding or writing failures are logged. Every
// SaveImage's done callback is posted to the queue once the picture is stored or has failed.
class DesktopGallery : public Gallery {
public:
    explicit DesktopGallery(std::string picturesFolder, MainThreadQueue& queue = MainQueue());
    // Finishes the pictures already handed over, then stops the worker.
    ~DesktopGallery() override;

    // $XDG_PICTURES_DIR, else XDG_PICTURES_DIR of ~/.config/user-dirs.dirs, else ~/Pictures.
    static std::string DefaultFolder();
    // Whether album and fileName stay inside the pictures folder.
    static bool IsSafeName(const std::string& album, const std::string& fileName);

    // Reads a picture file back as 24-bit RGB; nothing when it cannot be read. For checks of saved pictures.
    static std::optional<RgbImage> ReadPicture(const std::string& path);

    // The folder under the pictures folder that album names (a leading "Pictures" segment dropped).
    static std::string AlbumFolder(const std::string& album);

    void SaveImage(RgbImage image, const std::string& album, const std::string& fileName,
                   SaveDone done = {}) override;
    // Blocks until every picture handed over so far is written (or has failed).
    void WaitIdle();

    const std::string& Folder() const { return folder; }

private:
    struct Job {
        RgbImage image;
        std::string path;
        SaveDone done;
    };
    void Run();
    // The path the picture was stored at, or "" when it failed.
    static std::string Write(const Job& job);
    void Report(SaveDone done, bool stored);

    std::string folder;
    MainThreadQueue& queue;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> jobs;
    bool busy = false;
    bool stopping = false;
    std::thread worker;
};

}  // namespace rt::desktop
