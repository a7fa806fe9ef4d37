/*
 * Default for galleries without file storage: SaveLook discards the picture and text, logs the
 * refusal and posts done(false) to the main queue.
 */
#include "platform/services/Gallery.h"

#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"

namespace rt {

void Gallery::SaveLook(RgbaImage, std::string, const std::string&, const std::string& name, SaveDone done) {
    Log::Info("Look " + name + " not exported: this gallery stores pictures only");
    if (done) MainQueue().Post([done = std::move(done)] { done(false); });
}

}  // namespace rt
