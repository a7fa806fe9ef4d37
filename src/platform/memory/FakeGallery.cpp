/*
 * Records each save under the mutex and posts its answer after releasing it. The answer is fixed
 * at the time of the save, so a later SetStores does not change one already queued.
 */
#include "platform/memory/FakeGallery.h"

#include "platform/core/MainThreadQueue.h"

namespace rt::memory {

void FakeGallery::SaveImage(RgbImage image, const std::string& album, const std::string& fileName, SaveDone done) {
    bool stored = false;
    {
        std::lock_guard lock(mutex);
        saves.push_back(Save{std::move(image), album, fileName});
        stored = stores;
    }
    if (done) MainQueue().Post([done = std::move(done), stored] { done(stored); });
}

std::vector<FakeGallery::Save> FakeGallery::Saves() const {
    std::lock_guard lock(mutex);
    return saves;
}

void FakeGallery::SetStores(bool on) {
    std::lock_guard lock(mutex);
    stores = on;
}

}  // namespace rt::memory
