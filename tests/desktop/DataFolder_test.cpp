#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "desktop/TempFolder.h"
#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/FileDataFolder.h"

namespace rt::desktop {
namespace {

using rt::test::TempFolder;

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
    EXPECT_EQ(folder.PersistentDataPath(), root);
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

TEST(FileDataFolder, ReadingAMissingFileOrAFolderThrowsIoError) {
    TempFolder tmp;
    FileDataFolder folder(tmp.path);
    EXPECT_THROW(folder.ReadAllText(tmp.File("absent.json")), IoError);
    EXPECT_THROW(folder.ReadAllText(tmp.path), IoError);
    EXPECT_FALSE(folder.FileExists(tmp.path));
}

TEST(FileDataFolder, DefaultFolderFollowsXdgDataHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    std::string saved = savedXdg ? savedXdg : "";
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(FileDataFolder::DefaultFolder("My Game"), "/xdg/data/My Game");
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
    const WriteStep steps[] = {WriteStep::Open,  WriteStep::Write,  WriteStep::Fsync,
                               WriteStep::Close, WriteStep::Rename, WriteStep::FolderFsync};
    for (WriteStep failing : steps) {
        for (bool withOld : {true, false}) {
            SCOPED_TRACE(std::string(WriteStepName(failing)) + (withOld ? " over an old file" : " new file"));
            TempFolder tmp;
            FileDataFolder folder(tmp.path);
            std::string file = tmp.File("Saves.json");
            if (withOld) {
                folder.WriteAllText(file, "old bytes");
            }
            std::vector<WriteStep> seen;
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
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child was not killed at the rename";

    // The new text's temporary file (and the old file's second name) are left behind.
    std::set<std::string> left = tmp.Entries();
    ASSERT_TRUE(left.count("SavesCharacter.json"));
    left.erase("SavesCharacter.json");
    ASSERT_FALSE(left.empty());
    for (const std::string& name : left) {
        EXPECT_TRUE(IsTempFileName(name)) << name;
    }

    FileDataFolder restarted(tmp.path);
    EXPECT_EQ(tmp.Entries(), std::set<std::string>{"SavesCharacter.json"});
    EXPECT_EQ(restarted.ReadAllText(file), "old bytes");
}

TEST(AtomicFile, TemporaryNamePatternIsNarrow) {
    EXPECT_TRUE(IsTempFileName(".Saves.json.partial-a1B2c3"));
    EXPECT_FALSE(IsTempFileName("Saves.json.partial-a1B2c3"));
    EXPECT_FALSE(IsTempFileName(".Saves.json.partial-a1B2"));
    EXPECT_FALSE(IsTempFileName("Saves.json"));
    EXPECT_FALSE(IsTempFileName(".partial-abcdef"));
}

}  // namespace
}  // namespace rt::desktop
