// The gallery on the desktop: PNG files under the user's pictures folder, written by a worker thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/services/Gallery.h"

namespace rt::desktop {

// A picture lands at <picturesFolder>/<album>/<fileName>, folders made as needed; the PNG is
// written under a temporary name and renamed, so a half-written picture never shows. Bad names
// and wrong pixel counts are refused and logged; encoding or writing failures are logged.
class DesktopGallery : public Gallery {
public:
    explicit DesktopGallery(std::string picturesFolder);
    // Finishes the pictures already handed over, then stops the worker.
    ~DesktopGallery() override;

    // $XDG_PICTURES_DIR, else XDG_PICTURES_DIR of ~/.config/user-dirs.dirs, else ~/Pictures.
    static std::string DefaultFolder();
    // Whether album and fileName stay inside the pictures folder.
    static bool IsSafeName(const std::string& album, const std::string& fileName);

    // Reads a picture file back as 24-bit RGB; nothing when it cannot be read. For checks of saved pictures.
    static std::optional<RgbImage> ReadPicture(const std::string& path);

    void SaveImage(RgbImage image, const std::string& album, const std::string& fileName) override;
    // Blocks until every picture handed over so far is written (or has failed).
    void WaitIdle();

    const std::string& Folder() const { return folder; }

private:
    struct Job {
        RgbImage image;
        std::string path;
    };
    void Run();
    static void Write(const Job& job);

    std::string folder;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> jobs;
    bool busy = false;
    bool stopping = false;
    std::thread worker;
};

}  // namespace rt::desktop
