// The phone's picture gallery: the media store on newer systems, the shared pictures folder (with the
// storage permission, then a media scan) on older ones. Pictures are encoded and stored on a worker
// thread that joins the Java VM for each picture and leaves it afterwards.
#pragma once

#include <string>

#include "platform/android/JavaActivity.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/desktop/TaskThread.h"
#include "platform/services/Gallery.h"
#include "platform/services/Png.h"

namespace rt::android {

class JavaGallery : public Gallery {
public:
    // png must outlive the gallery.
    JavaGallery(JavaActivity& activity, Png& png, MainThreadQueue& queue = MainQueue());
    ~JavaGallery() override = default;

    // Names are checked as on the desktop. On the media store the picture is written while marked pending,
    // so the gallery never shows half of it, and a failed write removes its row; the store itself gives a
    // taken name a suffix. In the pictures folder the file is replaced atomically under a free name.
    void SaveImage(RgbImage image, const std::string& album, const std::string& fileName, SaveDone done = {}) override;
    void WaitIdle() { worker.WaitIdle(); }

private:
    bool StoreInMediaStore(const std::string& bytes, const std::string& album, const std::string& fileName);
    bool StoreInPicturesFolder(const std::string& bytes, const std::string& album, const std::string& fileName);

    JavaActivity& activity;
    Png& png;
    MainThreadQueue& queue;
    desktop::TaskThread worker;  // last: it finishes its pictures before the rest goes
};

}  // namespace rt::android
