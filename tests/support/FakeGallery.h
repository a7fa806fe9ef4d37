// Gallery double: records every save (picture size and names) instead of writing files.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/services/Gallery.h"

namespace rt::test {

class FakeGallery : public Gallery {
public:
    struct Save {
        RgbImage image;
        std::string album;
        std::string fileName;
    };
    void SaveImage(RgbImage image, const std::string& album, const std::string& fileName) override;
    std::vector<Save> Saves() const;

private:
    mutable std::mutex mutex;
    std::vector<Save> saves;
};

}  // namespace rt::test
