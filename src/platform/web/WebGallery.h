// The gallery of a page: the picture is stored as on the desktop (encoded on its worker thread), then
// handed to the player as a PNG download (or the system's share sheet where the browser offers one) and
// dropped from the page's memory. Its done follows the hand-over, so "Photo Saved!" comes after it.
#pragma once

#include <string>

#include "platform/desktop/DesktopGallery.h"
#include "platform/services/Gallery.h"

namespace rt::web {

// Main thread.
class WebGallery : public Gallery {
public:
    // store writes into folder (in the page's memory); keep leaves the pictures there after the download.
    WebGallery(desktop::DesktopGallery& store, std::string folder, bool keep)
        : store(store), folder(std::move(folder)), keep(keep) {}
    void SaveImage(RgbImage image, const std::string& album, const std::string& fileName, SaveDone done = {}) override;

private:
    desktop::DesktopGallery& store;
    std::string folder;
    bool keep;
};

// The file the store made for fileName in folder: fileName itself, or the newest with its stem and a suffix.
std::string StoredPicture(const std::string& folder, const std::string& fileName);

}  // namespace rt::web
