/*
 * Appends each save to a list under one mutex; readers get a copy that later saves leave alone.
 */
#include "support/FakeGallery.h"

namespace rt::test {

void FakeGallery::SaveImage(RgbImage image, const std::string& album, const std::string& fileName) {
    std::lock_guard lock(mutex);
    saves.push_back(Save{std::move(image), album, fileName});
}

std::vector<FakeGallery::Save> FakeGallery::Saves() const {
    std::lock_guard lock(mutex);
    return saves;
}

}  // namespace rt::test
