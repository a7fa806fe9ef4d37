// The gallery on the desktop: PNG files under the user's pictures folder, written by a worker thread.
#pragma once

#include <string>

#include "platform/desktop/TaskThread.h"
#include "platform/services/Gallery.h"
#include "platform/services/Png.h"

namespace rt::desktop {

// A picture lands at <picturesFolder>/<album>/<fileName>, folders made as needed; the PNG is
// replaced atomically (AtomicWriteFile), so a half-written picture never shows. Bad names
// and wrong pixel counts are refused and logged; encoding or writing failures are logged.
class DesktopGallery : public Gallery {
public:
    // png encodes the pictures on the worker thread; it must outlive the gallery.
    DesktopGallery(std::string picturesFolder, Png& png);
    // Finishes the pictures already handed over, then stops the worker.
    ~DesktopGallery() override = default;

    // $XDG_PICTURES_DIR, else XDG_PICTURES_DIR of ~/.config/user-dirs.dirs, else ~/Pictures.
    static std::string DefaultFolder();
    // Whether album and fileName stay inside the pictures folder.
    static bool IsSafeName(const std::string& album, const std::string& fileName);

    void SaveImage(RgbImage image, const std::string& album, const std::string& fileName) override;
    // Blocks until every picture handed over so far is written (or has failed).
    void WaitIdle() { worker.WaitIdle(); }

    const std::string& Folder() const { return folder; }

private:
    void Write(const RgbImage& image, const std::string& path);

    std::string folder;
    Png& png;
    // Last member: it finishes its pictures before the others go.
    TaskThread worker;
};

}  // namespace rt::desktop
