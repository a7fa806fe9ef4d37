// The gallery in memory: records every save (picture size and names) instead of writing files, and answers
// each save through the main-thread queue with the result the owner set.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/services/Gallery.h"

namespace rt::memory {

class FakeGallery : public Gallery {
public:
    struct Save {
        RgbImage image;
        std::string album;
        std::string fileName;
    };
    void SaveImage(RgbImage image, const std::string& album, const std::string& fileName,
                   SaveDone done = {}) override;
    std::vector<Save> Saves() const;
    // What the next saves report (stored unless the owner says otherwise).
    void SetStores(bool on);

private:
    mutable std::mutex mutex;
    std::vector<Save> saves;
    bool stores = true;
};

}  // namespace rt::memory
