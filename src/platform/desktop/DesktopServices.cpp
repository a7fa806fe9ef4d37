#include "platform/desktop/DesktopServices.h"

#include "platform/core/Log.h"
#include "platform/core/Services.h"

namespace rt::desktop {
namespace {

template <class T>
void Unwire(T* ours) {
    if (Service<T>::Get() == ours) {
        Service<T>::Set(nullptr);
    }
}

std::string ProductFolderName(const std::string& productName) {
    return productName.empty() ? std::string("dressup") : productName;
}

std::string DataPath(const DesktopOptions& options, DesktopAppInfo& appInfo) {
    return options.dataDir.empty() ? FileDataFolder::DefaultFolder(ProductFolderName(appInfo.ProductName()))
                                   : options.dataDir;
}

}  // namespace

DesktopServices::DesktopServices(const DesktopOptions& options, Png& png, MainThreadQueue& queue)
    : appInfo(options.settingsPath, options.forceReachable),
      folderLock(DataPath(options, appInfo)),
      dataFolder(DataPath(options, appInfo), &queue),
      preferences(dataFolder),
      // Month names speak the game's language, not the desktop's: an English age gate with German months is
      // no help to anyone.
      calendar(options.localeName.empty() ? SystemCalendar::LocaleForLanguage(appInfo.Language()) : options.localeName,
               options.today),
      permissions(options.permissionMode, queue),
      gallery(options.picturesDir.empty() ? DesktopGallery::DefaultFolder() : options.picturesDir, png, queue),
      bridge(queue, dialogs, &preferences, &appInfo),
      ads(options.adsMode, options.adsLatency, options.rewardAfter, options.frameSynced) {
    bridge.Host().SetFrameSynced(options.frameSynced);
    gallery.SetFrameSynced(options.frameSynced);
    gallery.SetWritesOnCaller(options.galleryWritesOnCaller);
    if (!folderLock.Held()) Log::Info("Data folder not locked: " + folderLock.Error());
    // What a photo killed in the making left in the game's album goes at the next start.
    gallery.TidyAlbum("Pictures/" + appInfo.ProductName());
    Service<AppInfo>::Set(&appInfo);
    Service<DataFolder>::Set(&dataFolder);
    Service<Preferences>::Set(&preferences);
    Service<Calendar>::Set(&calendar);
    Service<Permissions>::Set(&permissions);
    Service<Gallery>::Set(&gallery);
    Service<AndroidBridge>::Set(&bridge);
    Service<AdsSdk>::Set(&ads);
}

DesktopServices::~DesktopServices() {
    Unwire<AdsSdk>(&ads);
    Unwire<AndroidBridge>(&bridge);
    Unwire<Gallery>(&gallery);
    Unwire<Permissions>(&permissions);
    Unwire<Calendar>(&calendar);
    Unwire<Preferences>(&preferences);
    Unwire<DataFolder>(&dataFolder);
    Unwire<AppInfo>(&appInfo);
    bridge.Host().WaitIdle();
}

void DesktopServices::OnQuit() {
    // The game quits only once every save asked for is on disk.
    dataFolder.FinishWrites();
    preferences.OnQuit();
    gallery.WaitIdle();
    appInfo.WaitForOpeners();
}

}  // namespace rt::desktop
