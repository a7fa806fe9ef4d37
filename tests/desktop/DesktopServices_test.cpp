#include <gtest/gtest.h>

#include <cstdlib>

#include "desktop/TempFolder.h"
#include "platform/core/Services.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/sdl/SdlPng.h"

namespace rt::desktop {
namespace {

TEST(DesktopServices, WiresEveryServiceAndUnwiresThemAtTheEnd) {
    rt::test::TempFolder tmp;
    MainThreadQueue queue;
    DesktopOptions options;
    options.settingsPath = DRESSUP_CONTENT_DIR "/settings.json";
    options.dataDir = tmp.File("data");
    options.picturesDir = tmp.File("pictures");
    options.permissionMode = PermissionMode::Denied;
    options.forceReachable = false;
    options.localeName = "de_DE.UTF-8";
    int quits = 0;
    {
        SdlPng png;
        DesktopServices services(options, png, queue);
        services.SetQuitHandler([&] { ++quits; });
        EXPECT_EQ(Service<AppInfo>::Get(), &services.appInfo);
        EXPECT_EQ(Service<DataFolder>::Get(), &services.dataFolder);
        EXPECT_EQ(Service<Preferences>::Get(), &services.preferences);
        EXPECT_EQ(Service<Calendar>::Get(), &services.calendar);
        EXPECT_EQ(Service<Permissions>::Get(), &services.permissions);
        EXPECT_EQ(Service<Gallery>::Get(), &services.gallery);
        EXPECT_EQ(Service<AndroidBridge>::Get(), &services.bridge);
        EXPECT_EQ(Service<AdsSdk>::Get(), &services.ads);
        EXPECT_EQ(services.Overlays(), (std::vector<Overlay*>{&services.ads, &services.dialogs}));

        EXPECT_EQ(Service<DataFolder>::Require().DataFolderPath(), tmp.File("data"));
        EXPECT_FALSE(Service<AppInfo>::Require().InternetReachable());
        EXPECT_FALSE(Service<Permissions>::Require().HasPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
        EXPECT_EQ(Service<Calendar>::Require().MonthNames()[0], "Januar");

        Service<Preferences>::Require().SetInt("RateApp", 1);
        Service<AndroidBridge>::Require().SystemExit(0);
        EXPECT_EQ(quits, 1);
    }
    EXPECT_EQ(Service<AppInfo>::Get(), nullptr);
    EXPECT_EQ(Service<DataFolder>::Get(), nullptr);
    EXPECT_EQ(Service<Preferences>::Get(), nullptr);
    EXPECT_EQ(Service<AdsSdk>::Get(), nullptr);
    EXPECT_EQ(Service<AndroidBridge>::Get(), nullptr);

    FileDataFolder folder(tmp.File("data"));
    EXPECT_EQ(FilePreferences(folder).GetInt("RateApp"), 1);
}

// The game's texts are English, so a German desktop still gets English months on the age gate.
TEST(DesktopServices, MonthNamesFollowTheGamesLanguageNotTheDesktops) {
    rt::test::TempFolder tmp;
    const char* saved = std::getenv("LC_ALL");
    // Copied before setenv, which may invalidate the pointer getenv returned. Afterwards the
    // pointer only tells whether the variable was set at all.
    const std::string savedValue = saved ? saved : "";
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    {
        MainThreadQueue queue;
        DesktopOptions options;
        options.settingsPath = DRESSUP_CONTENT_DIR "/settings.json";
        options.dataDir = tmp.File("data");
        options.picturesDir = tmp.File("pictures");
        SdlPng png;
        DesktopServices services(options, png, queue);
        // No localeName is given, so the default decides. Index 2 is the third month, which German
        // would spell differently.
        EXPECT_EQ(services.calendar.MonthNames()[2], "March");
    }
    // An unset variable is removed again, not set to an empty string, which other code could treat
    // differently. The check above is an EXPECT, so this runs even when it fails.
    if (saved) {
        setenv("LC_ALL", savedValue.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

TEST(DesktopServices, DefaultDataFolderIsNamedAfterTheProduct) {
    rt::test::TempFolder tmp;
    const char* saved = std::getenv("XDG_DATA_HOME");
    std::string savedValue = saved ? saved : "";
    setenv("XDG_DATA_HOME", tmp.path.c_str(), 1);
    {
        MainThreadQueue queue;
        DesktopOptions options;
        options.settingsPath = DRESSUP_CONTENT_DIR "/settings.json";
        options.picturesDir = tmp.File("pictures");
        SdlPng png;
        DesktopServices services(options, png, queue);
        EXPECT_EQ(services.dataFolder.DataFolderPath(), tmp.File("Style Wheel Dress Up"));
    }
    if (saved) {
        setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
}  // namespace rt::desktop
