// The atomic writer keeps its promise where hard links are not available: a copy of the old file
// stands in for the link, and without either the write fails before the old file is touched.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "desktop/TempFolder.h"
#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/FileDataFolder.h"

namespace rt::desktop {
namespace {

using rt::test::TempFolder;

struct Case {
    const char* what;
    std::set<WriteStep> failing;
    bool throws;
    const char* after;
};

TEST(AtomicFileBackup, WithoutHardLinksTheOldFileSurvivesEveryLaterFailure) {
    const Case cases[] = {
        {"no link, then the folder fsync fails", {WriteStep::Link, WriteStep::FolderFsync}, true, "old bytes"},
        {"no link and no copy", {WriteStep::Link, WriteStep::BackupCopy}, true, "old bytes"},
        {"no link, the rename fails", {WriteStep::Link, WriteStep::Rename}, true, "old bytes"},
        {"no link, all else well", {WriteStep::Link}, false, "new bytes"},
        {"link, then the folder fsync fails", {WriteStep::FolderFsync}, true, "old bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        FileDataFolder folder(tmp.path);
        const std::string file = tmp.File("Saves.json");
        folder.WriteAllText(file, "old bytes");
        bool threw = false;
        try {
            AtomicWriteFile(file, "new bytes", [&](WriteStep step) { return c.failing.count(step) != 0; });
        } catch (const IoError&) {
            threw = true;
        }
        EXPECT_EQ(threw, c.throws);
        EXPECT_EQ(folder.ReadAllText(file), c.after);
        EXPECT_EQ(tmp.Entries(), std::set<std::string>{"Saves.json"}) << "a temporary file or a backup is left";
    }
}

}  // namespace
}  // namespace rt::desktop
