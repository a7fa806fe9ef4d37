// Saves off the frame: later writes run on the data folder's thread in the order asked, read back what
// they will write until they are done, report through the main-thread queue, and are durable once
// FinishWrites returns.
#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/TempFolder.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/desktop/FileDataFolder.h"

namespace rt::desktop {
namespace {

using rt::test::TempFolder;

// Reads the file straight from disk, past the data folder, so text that is still waiting to be
// written does not show here. A file that is missing gives an empty string, which a later test
// relies on.
std::string OnDisk(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(LaterWrites, KeepTheirOrderReadBackTheirTextAndReportOnTheMainThread) {
    TempFolder dir;
    MainThreadQueue queue;
    FileDataFolder folder(dir.path, &queue);
    const std::string album = dir.File("album.json");
    std::vector<std::string> reports;
    const std::thread::id main = std::this_thread::get_id();
    // Each save reads what the last one will have written, as a second tap right after the first does.
    for (int i = 0; i < 20; ++i) {
        std::string text;
        // In the first round there is no file and nothing pending, so the read throws and text
        // stays empty. Later rounds must get the pending text back: round 0 asks for "0,", round 1
        // for "0,1,", and one stale read would lose a number from the final file.
        try {
            text = folder.ReadAllText(album);
        } catch (const IoError&) {
        }
        // The number is captured by value because the callback runs in Drain, after the loop
        // variable is gone.
        folder.WriteAllTextLater(album, text + std::to_string(i) + ",", [&reports, i, main](bool ok, const std::string& error) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            reports.push_back(std::to_string(i) + (ok ? "" : " " + error));
        });
    }
    EXPECT_TRUE(reports.empty()) << "nothing is reported before the queue is drained";
    // FinishWrites puts the text on disk but runs no callbacks, so the file can be checked here
    // while the reports wait for Drain below.
    folder.FinishWrites();
    std::string all;
    for (int i = 0; i < 20; ++i) all += std::to_string(i) + ",";
    EXPECT_EQ(OnDisk(album), all) << "no save lost, none out of order";
    EXPECT_EQ(folder.ReadAllText(album), all);
    queue.Drain();
    ASSERT_EQ(reports.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(reports[static_cast<std::size_t>(i)], std::to_string(i));
}

TEST(LaterWrites, AFailedWriteIsReportedAndKeepsTheOldFile) {
    TempFolder dir;
    MainThreadQueue queue;
    FileDataFolder folder(dir.path, &queue);
    const std::string file = dir.File("characters.json");
    folder.WriteAllText(file, "old");
    // Returning true from the hook makes that step fail, here the sync to disk, so the new text
    // must not replace the old file.
    folder.SetFaultHook([](WriteStep step) { return step == WriteStep::Fsync; });
    bool reported = false, okSeen = true;
    std::string why;
    folder.WriteAllTextLater(file, "new", [&](bool ok, const std::string& error) {
        reported = true;
        okSeen = ok;
        why = error;
    });
    folder.FinishWrites();
    queue.Drain();
    EXPECT_TRUE(reported);
    EXPECT_FALSE(okSeen);
    EXPECT_FALSE(why.empty());
    folder.SetFaultHook({});
    EXPECT_EQ(folder.ReadAllText(file), "old") << "a failed write no longer reads as written";
}

TEST(LaterWrites, TheFolderGoesOnlyAfterItsWritesAreOnDisk) {
    TempFolder dir;
    MainThreadQueue queue;
    const std::string file = dir.File("album.json");
    {
        // The inner scope ends without FinishWrites, so the folder's destructor has to wait for
        // the writes. The queue is declared outside and outlives the folder. Ten writes fill the
        // file with 'a' up to 'a' + 9, so the last one leaves 4000 times 'j'.
        FileDataFolder folder(dir.path, &queue);
        for (int i = 0; i < 10; ++i) folder.WriteAllTextLater(file, std::string(4000, static_cast<char>('a' + i)));
    }
    EXPECT_EQ(OnDisk(file), std::string(4000, 'j'));
}

TEST(LaterWrites, AFileStillBeingWrittenExistsWithTheSizeOfItsText) {
    TempFolder dir;
    MainThreadQueue queue;
    FileDataFolder folder(dir.path, &queue);
    const std::string file = dir.File("Saves.json");
    // The writer is held at its first step, so the file is not on disk while the test looks.
    std::mutex m;
    std::condition_variable cv;
    bool release = false;
    // The hook runs on the writing thread and returns false so that the write goes on once
    // released. The wait ends after two seconds at the latest, so a blocked test cannot hang for
    // good.
    folder.SetFaultHook([&](WriteStep step) {
        if (step != WriteStep::Open) return false;
        std::unique_lock lock(m);
        cv.wait_for(lock, std::chrono::seconds(2), [&] { return release; });
        return false;
    });
    folder.WriteAllTextLater(file, "{\"Poze\":[]}");
    EXPECT_TRUE(OnDisk(file).empty());
    EXPECT_TRUE(folder.FileExists(file)) << "a second save must not start from an empty album";
    // The text has 11 characters, and the size must come from the pending text because the disk
    // has nothing yet.
    EXPECT_EQ(folder.FileSize(file), std::optional<std::uint64_t>(11));
    {
        // The flag changes under the lock, so the writer cannot test it, miss the notification and
        // then go to sleep.
        std::lock_guard lock(m);
        release = true;
    }
    cv.notify_all();
    folder.FinishWrites();
    folder.SetFaultHook({});
    EXPECT_EQ(OnDisk(file), "{\"Poze\":[]}");
    EXPECT_EQ(folder.FileSize(file), std::optional<std::uint64_t>(11));
}

}  // namespace
}  // namespace rt::desktop
