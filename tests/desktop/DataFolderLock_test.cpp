// One running game per data folder: the lock refuses a second holder and dies with its process.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "desktop/TempFolder.h"
#include "platform/core/Services.h"
#include "platform/desktop/DataFolderLock.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/sdl/SdlPng.h"

namespace rt::desktop {
namespace {

using rt::test::TempFolder;

// The first lock lives in the inner block, so its destructor frees the folder before the last lock
// is tried. A second lock is refused even inside the same process, which is why the reported
// holder is the test's own process id.
TEST(DataFolderLock, ASecondHolderIsRefusedWithTheFirstOnesProcessUntilTheFirstLetsGo) {
    TempFolder tmp;
    const std::string folder = tmp.File("data");
    {
        DataFolderLock first(folder);
        ASSERT_TRUE(first.Held()) << first.Error();
        try {
            DataFolderLock second(folder);
            ADD_FAILURE() << "a second lock was granted";
        } catch (const DataFolderInUse& e) {
            EXPECT_EQ(e.holder, static_cast<long>(getpid()));
            EXPECT_NE(std::string(e.what()).find("is in use by another running game"), std::string::npos) << e.what();
        }
    }
    DataFolderLock again(folder);
    EXPECT_TRUE(again.Held());
}

TEST(DataFolderLock, AKilledHolderLeavesTheFolderFree) {
    TempFolder tmp;
    const std::string folder = tmp.File("data");
    // The pipe makes the parent wait until the child has tried to take the lock; the byte tells
    // whether it succeeded.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock held(folder);
        const char c = held.Held() ? 'y' : 'n';
        if (write(ready[1], &c, 1) != 1) _exit(2);
        // Keeps the lock held until the signal arrives. The child leaves only by a signal or
        // _exit, so it never runs on into the parent's part of the test.
        pause();
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    EXPECT_THROW(
        {
            try {
                DataFolderLock mine(folder);
            } catch (const DataFolderInUse& e) {
                EXPECT_EQ(e.holder, static_cast<long>(child));
                // Rethrown so that the outer check sees the exception after the holder has been
                // compared.
                throw;
            }
        },
        DataFolderInUse);
    kill(child, SIGKILL);
    int status = 0;
    // Waiting ensures the child has ended before the lock is tried again. SIGKILL runs no
    // destructors, so the folder must come free without any help from the holder's code.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(ready[0]);
    close(ready[1]);
    DataFolderLock mine(folder);
    EXPECT_TRUE(mine.Held()) << mine.Error();
}

TEST(DataFolderLock, AFolderThatCannotBeMadeHoldsNothingAndDoesNotThrow) {
    TempFolder tmp;
    std::ofstream(tmp.File("plain")) << "a file, not a folder";
    // A folder cannot be made beneath a plain file. This failure is reported through Held and
    // Error, unlike a folder in use, which throws.
    DataFolderLock lock(tmp.File("plain/data"));
    EXPECT_FALSE(lock.Held());
    EXPECT_NE(lock.Error().find("lock file"), std::string::npos) << lock.Error();
}

TEST(DataFolderLock, ASecondServicesOnTheFolderStopsBeforeTidyingIt) {
    TempFolder tmp;
    MainThreadQueue queue;
    DesktopOptions options;
    options.settingsPath = DRESSUP_CONTENT_DIR "/settings.json";
    options.dataDir = tmp.File("data");
    options.picturesDir = tmp.File("pictures");
    options.forceReachable = false;
    SdlPng png;
    DesktopServices first(options, png, queue);
    // A save of the first game in progress.
    const std::string partial = tmp.File("data/.Saves.json.partial-AbC123");
    // The name has the form of a temporary file that a starting FileDataFolder deletes, so its
    // survival shows that the lock is checked before any tidying.
    std::ofstream(partial) << "half a save";
    std::ofstream(tmp.File("data/Preferences.json")) << "damaged {";
    EXPECT_THROW(DesktopServices second(options, png, queue), DataFolderInUse);
    EXPECT_TRUE(std::filesystem::exists(partial)) << "the second game removed the first one's temporary file";
    EXPECT_TRUE(std::filesystem::exists(tmp.File("data/Preferences.json"))) << "the second game set a file aside";
    // The refused construction must leave the registered service pointing at the first game's
    // folder.
    EXPECT_EQ(Service<DataFolder>::Get(), &first.dataFolder);
}

}  // namespace
}  // namespace rt::desktop
