// Every desktop service, made from the app's options and wired into the service locator.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/MainThreadQueue.h"
#include "platform/core/Overlay.h"
#include "platform/desktop/DesktopAndroidBridge.h"
#include "platform/desktop/DesktopAppInfo.h"
#include "platform/desktop/DataFolderLock.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/desktop/DesktopPermissions.h"
#include "platform/desktop/DialogOverlay.h"
#include "platform/desktop/FileDataFolder.h"
#include "platform/desktop/FilePreferences.h"
#include "platform/desktop/SystemCalendar.h"
#include "platform/desktop/TestAdsSdk.h"

namespace rt::desktop {

struct DesktopOptions {
    std::string settingsPath;  // content/settings.json
    std::string dataDir;       // empty: the XDG data folder of the product
    std::string picturesDir;   // empty: the XDG pictures folder
    AdsMode adsMode = AdsMode::Fill;
    std::chrono::milliseconds adsLatency{300};
    std::chrono::milliseconds rewardAfter{5000};
    // Deterministic runs: what the worker threads answer (test-ad loads and events, the UI thread's dialogs and
    // clicks, the gallery's done) reaches the game on the same frame of every replay, however busy the machine.
    bool frameSynced = false;
    // The gallery writes on the thread that hands it a picture (DesktopGallery::SetWritesOnCaller).
    bool galleryWritesOnCaller = false;
    PermissionMode permissionMode = PermissionMode::Granted;
    std::optional<bool> forceReachable;
    std::string localeName;  // empty: the locale of the game's language (settings "language")
    std::optional<DateTime> today;  // a fixed date for the calendar (tests), else the clock's
};

// Main thread. Construction first locks the data folder and throws DataFolderInUse when another
// running game holds it, before anything reads or tidies the folder. It then wires Service<DataFolder>, <Preferences>, <Calendar>, <AppInfo>,
// <Permissions>, <Gallery>, <AndroidBridge> and <AdsSdk>; destruction unwires them (those still
// pointing here), then finishes pending pictures and stops the worker threads.
class DesktopServices {
public:
    // png encodes the gallery's pictures; it must outlive these services.
    DesktopServices(const DesktopOptions& options, Png& png, MainThreadQueue& queue = MainQueue());
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    // What the engine draws above the scene, bottom first: test ads, then dialogs.
    std::vector<Overlay*> Overlays() { return {&ads, &dialogs}; }
    // The engine's quit request, used by AppInfo::Quit and the bridge's SystemExit.
    void SetQuitHandler(std::function<void()> handler) { appInfo.SetQuitHandler(std::move(handler)); }
    // The app calls these when the game pauses and when it quits.
    void OnPause() { preferences.OnPause(); }
    void OnQuit();

    DesktopAppInfo appInfo;
    DataFolderLock folderLock;
    FileDataFolder dataFolder;
    FilePreferences preferences;
    SystemCalendar calendar;
    DesktopPermissions permissions;
    DesktopGallery gallery;
    DialogOverlay dialogs;
    DesktopAndroidBridge bridge;
    TestAdsSdk ads;
};

}  // namespace rt::desktop
