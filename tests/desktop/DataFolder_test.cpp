#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "desktop/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/FileDataFolder.h"

namespace rt::desktop {
namespace {

using rt::test::TempFolder;

// An absolute second path replaces the first one, and an empty first path adds no slash.
TEST(PathCombine, JoinsWithOneSlash) {
    struct Case {
        const char* a;
        const char* b;
        const char* joined;
    } cases[] = {
        {"/data", "Saves.json", "/data/Saves.json"},
        {"/data/", "Saves.json", "/data/Saves.json"},
        {"/data", "/abs/x", "/abs/x"},
        {"", "Saves.json", "Saves.json"},
        {"rel", "a/b", "rel/a/b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataFolder::PathCombine(c.a, c.b), c.joined) << c.a << " + " << c.b;
    }
}

TEST(FileDataFolder, MakesItsFolderOnFirstUseAndRoundTripsText) {
    TempFolder tmp;
    std::string root = tmp.File("nested/game");
    FileDataFolder folder(root);
    EXPECT_FALSE(std::filesystem::exists(root));
    EXPECT_EQ(folder.DataFolderPath(), root);
    EXPECT_TRUE(std::filesystem::is_directory(root));

    std::string file = DataFolder::PathCombine(root, "Saves.json");
    folder.WriteAllText(file, "{\"Poze\":[]}");
    folder.WriteAllText(file, "second");
    EXPECT_EQ(folder.ReadAllText(file), "second");
    EXPECT_TRUE(folder.FileExists(file));
    EXPECT_EQ(tmp.Entries("nested/game"), std::set<std::string>{"Saves.json"});

    folder.Rename(file, file + ".old");
    EXPECT_FALSE(folder.FileExists(file));
    folder.DeleteFile(file + ".old");
    folder.DeleteFile(file + ".old");
    EXPECT_TRUE(tmp.Entries("nested/game").empty());
}

// The next number is one above the highest copy, so with 2 and 9 present it is 10 and the gap is
// not filled. Moving aside number 13 would leave six copies (2 and 9 to 13), so 2 is dropped.
// Numbers must be compared as numbers, since as text damaged-10 sorts before damaged-2.
TEST(FileDataFolder, MoveAsideNumbersPastTheHighestCopyAndKeepsTheNewestFive) {
    TempFolder tmp;
    FileDataFolder folder(tmp.path);
    const std::string file = tmp.File("SavesCharacter.json");
    // Copies 2 and 9 from earlier runs; names that only look alike are not copies.
    for (const char* other : {"SavesCharacter.json.damaged-2", "SavesCharacter.json.damaged-9",
                              "SavesCharacter.json.damaged-x", "Saves.json.damaged-40", "SavesCharacter.json.damaged-"})
        folder.WriteAllText(tmp.File(other), other);
    const std::pair<int, std::set<std::string>> steps[] = {
        {10, {"damaged-2", "damaged-9", "damaged-10"}},
        {11, {"damaged-2", "damaged-9", "damaged-10", "damaged-11"}},
        {12, {"damaged-2", "damaged-9", "damaged-10", "damaged-11", "damaged-12"}},
        {13, {"damaged-9", "damaged-10", "damaged-11", "damaged-12", "damaged-13"}},
        {14, {"damaged-10", "damaged-11", "damaged-12", "damaged-13", "damaged-14"}},
    };
    for (const auto& [number, copies] : steps) {
        folder.WriteAllText(file, "bad " + std::to_string(number));
        const std::string aside = folder.MoveAside(file);
        // The file is written anew in each round, as MoveAside takes it away under the name it
        // returns.
        EXPECT_EQ(aside, file + ".damaged-" + std::to_string(number));
        EXPECT_EQ(folder.ReadAllText(aside), "bad " + std::to_string(number));
        EXPECT_FALSE(folder.FileExists(file));
        std::set<std::string> present;
        for (const std::string& name : tmp.Entries())
            if (name.rfind("SavesCharacter.json.damaged-", 0) == 0 && name != "SavesCharacter.json.damaged-x" &&
                name != "SavesCharacter.json.damaged-")
                present.insert(name.substr(std::string("SavesCharacter.json.").size()));
        EXPECT_EQ(present, copies) << "after copy " << number;
    }
    // Neither another file's copy nor a suffix that is not a number may be counted or pruned.
    EXPECT_TRUE(folder.FileExists(tmp.File("Saves.json.damaged-40")));
    EXPECT_TRUE(folder.FileExists(tmp.File("SavesCharacter.json.damaged-x")));
    EXPECT_THROW(folder.MoveAside(file), IoError) << "nothing to move";
}

TEST(FileDataFolder, AHugeDamagedFileIsMovedNotCopied) {
    TempFolder tmp;
    FileDataFolder folder(tmp.path);
    const std::string file = tmp.File("Saves.json");
    {
        std::ofstream out(file, std::ios::binary);
        // Seeking past the end and writing one byte gives a length of 52,428,800 + 1 bytes without
        // writing all of them; file systems with sparse files store little of it.
        out.seekp(50 << 20);
        out << "x";
    }
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    EXPECT_EQ(folder.FileSize(file), std::optional<std::uint64_t>((50u << 20) + 1));
    const std::string aside = folder.MoveAside(file);
    struct stat after {};
    ASSERT_EQ(::stat(aside.c_str(), &after), 0);
    // A rename keeps the inode number, whereas a copy would get a new one while the original still
    // exists.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file under a new name";
    EXPECT_EQ(tmp.Entries(), std::set<std::string>{"Saves.json.damaged-1"});
    EXPECT_FALSE(folder.FileSize(file).has_value());
    EXPECT_FALSE(folder.FileSize(tmp.path).has_value()) << "a folder has no file size";
}

// The old mode is kept when the owner can read the file, as with 0400, 0600 and 0640. With 0000,
// 0200 or 0044 the owner could not read the new text either, so the replacement gets 0644. A file
// without write permission can still be replaced, because renaming over it needs rights on the
// folder, not on the file.
TEST(AtomicFile, ReplacingAFileTheOwnerCannotReadGivesAReadableOne) {
    struct Case {
        mode_t old;
        mode_t replaced;
    };
    for (Case c : {Case{0000, 0644}, {0200, 0644}, {0044, 0644}, {0400, 0400}, {0600, 0600}, {0640, 0640}}) {
        TempFolder tmp;
        const std::string file = tmp.File("Saves.json");
        AtomicWriteFile(file, "old");
        ASSERT_EQ(::chmod(file.c_str(), c.old), 0);
        AtomicWriteFile(file, "new");
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        // The mask drops the file type bits that st_mode also carries.
        EXPECT_EQ(st.st_mode & 07777, c.replaced) << std::oct << "old mode " << c.old;
    }
}

TEST(FileDataFolder, AFolderThatCannotKeepFilesIsReportedOnce) {
    TempFolder tmp;
    {
        FileDataFolder good(tmp.File("data"));
        EXPECT_EQ(good.CheckReadBack(), "");
        EXPECT_TRUE(tmp.Entries("data").empty()) << "the check leaves nothing behind";
    }
    const std::string file = tmp.File("a-file");
    std::ofstream(file) << "x";
    FileDataFolder bad(file + "/data");
    EXPECT_NE(bad.CheckReadBack(), "");
    Log::SetEcho(false);
    Log::StartCapture();
    for (int k = 0; k < 5; ++k) bad.DataFolderPath();
    const auto lines = Log::StopCapture();
    Log::SetEcho(true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_NE(lines[0].line.find(file + "/data"), std::string::npos) << lines[0].line;
}

TEST(FileDataFolder, ReadingAMissingFileOrAFolderThrowsIoError) {
    TempFolder tmp;
    FileDataFolder folder(tmp.path);
    EXPECT_THROW(folder.ReadAllText(tmp.File("absent.json")), IoError);
    // On Linux a folder can be opened for reading and fails only at the read, so opening alone
    // does not prove there is a file.
    EXPECT_THROW(folder.ReadAllText(tmp.path), IoError);
    EXPECT_FALSE(folder.FileExists(tmp.path));
}

TEST(FileDataFolder, DefaultFolderFollowsXdgDataHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // Copied before setenv changes the variable that the pointer refers to.
    std::string saved = savedXdg ? savedXdg : "";
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(FileDataFolder::DefaultFolder("My Game"), "/xdg/data/My Game");
    // A relative XDG_DATA_HOME is ignored, and the path falls back to .local/share under HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : ".";
    EXPECT_EQ(FileDataFolder::DefaultFolder("My Game"), home + "/.local/share/My Game");
    if (savedXdg) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

TEST(FileDataFolder, EveryFailedStepKeepsTheOldFileAndLeavesNoTemporaryFile) {
    // Link and BackupCopy are not in the list because a failed link alone does not fail a write: a
    // copy of the old file takes its place.
    const WriteStep steps[] = {WriteStep::Open,  WriteStep::Write,  WriteStep::Fsync,
                               WriteStep::Close, WriteStep::Rename, WriteStep::FolderFsync};
    for (WriteStep failing : steps) {
        // FolderFsync makes this pair matter most: the new file is already in place by then, so a
        // failure has to bring the old bytes back, or remove the file if there was none before.
        for (bool withOld : {true, false}) {
            SCOPED_TRACE(std::string(WriteStepName(failing)) + (withOld ? " over an old file" : " new file"));
            TempFolder tmp;
            FileDataFolder folder(tmp.path);
            std::string file = tmp.File("Saves.json");
            if (withOld) {
                folder.WriteAllText(file, "old bytes");
            }
            std::vector<WriteStep> seen;
            // The hook records each step before deciding, so the last one seen must be the failing
            // one: no further step is announced after a failure.
            folder.SetFaultHook([&](WriteStep step) {
                seen.push_back(step);
                return step == failing;
            });
            try {
                folder.WriteAllText(file, "new bytes that must not appear");
                ADD_FAILURE() << "no IoError";
            } catch (const IoError& e) {
                EXPECT_NE(std::string(e.what()).find(WriteStepName(failing)), std::string::npos) << e.what();
            }
            EXPECT_EQ(seen.back(), failing);
            if (withOld) {
                EXPECT_EQ(folder.ReadAllText(file), "old bytes");
                EXPECT_EQ(tmp.Entries(), std::set<std::string>{"Saves.json"});
            } else {
                EXPECT_TRUE(tmp.Entries().empty());
            }
            // An empty function removes the hook, and the same object must then write normally; a
            // failed write may not leave it unusable.
            folder.SetFaultHook({});
            folder.WriteAllText(file, "after");
            EXPECT_EQ(folder.ReadAllText(file), "after");
        }
    }
}

TEST(FileDataFolder, CrashBeforeRenameKeepsOldFileAndNextStartRemovesTheTemporaryFile) {
    TempFolder tmp;
    std::string file = tmp.File("SavesCharacter.json");
    {
        FileDataFolder folder(tmp.path);
        folder.WriteAllText(file, "old bytes");
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileDataFolder folder(tmp.path);
        // The hook runs before its step, so the child dies with the new text written but not yet
        // renamed. SIGKILL cannot be caught, so none of the writer's own cleanup runs, much as in
        // a power cut or a forced stop.
        folder.SetFaultHook([](WriteStep step) {
            if (step == WriteStep::Rename) {
                raise(SIGKILL);
            }
            return false;
        });
        try {
            folder.WriteAllText(file, "new bytes");
        } catch (...) {
        }
        // Reached only if the kill did not happen; it keeps the child from running on into the
        // parent's checks, and the parent then reports the ordinary exit.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child was not killed at the rename";

    // The new text's temporary file (and the old file's second name) are left behind.
    std::set<std::string> left = tmp.Entries();
    ASSERT_TRUE(left.count("SavesCharacter.json"));
    left.erase("SavesCharacter.json");
    // Something must be left over, or the cleanup checked below would have nothing to remove.
    ASSERT_FALSE(left.empty());
    for (const std::string& name : left) {
        EXPECT_TRUE(IsTempFileName(name)) << name;
    }

    // The constructor alone does the cleanup: the folder is listed before any other call on the
    // new object.
    FileDataFolder restarted(tmp.path);
    EXPECT_EQ(tmp.Entries(), std::set<std::string>{"SavesCharacter.json"});
    EXPECT_EQ(restarted.ReadAllText(file), "old bytes");
}

// A matching file is deleted at the next start, so the pattern has to be strict: a leading dot, a
// file name, .partial- and a six-character ending. a1B2 is too short, and .partial-abcdef has no
// file name in front.
TEST(AtomicFile, TemporaryNamePatternIsNarrow) {
    EXPECT_TRUE(IsTempFileName(".Saves.json.partial-a1B2c3"));
    EXPECT_FALSE(IsTempFileName("Saves.json.partial-a1B2c3"));
    EXPECT_FALSE(IsTempFileName(".Saves.json.partial-a1B2"));
    EXPECT_FALSE(IsTempFileName("Saves.json"));
    EXPECT_FALSE(IsTempFileName(".partial-abcdef"));
}

}  // namespace
}  // namespace rt::desktop
