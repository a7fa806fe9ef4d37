// A link (or pipe) in the data folder never lets the game read or write the file outside it: the entry
// itself is refused by reads and set aside before a write, and the file it points to stays byte for byte.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "desktop/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/desktop/DataFiles.h"
#include "platform/desktop/DataFolderLock.h"
#include "platform/desktop/FileDataFolder.h"
#include "platform/desktop/FilePreferences.h"

namespace rt::desktop {
namespace {

using rt::test::TempFolder;

// Opening follows links, so this returns the target's bytes when the path is a link: right for the
// outside file, but a match on a folder entry says nothing of its kind, which is why IsRegular is
// checked beside it. A path that cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Compares the path stored in the link, so a copy of the target's content does not pass. A missing
// entry gives false through the error code instead of an exception.
bool IsLinkTo(const std::string& path, const std::string& target) {
    std::error_code ec;
    return std::filesystem::is_symlink(path, ec) && std::filesystem::read_symlink(path, ec).string() == target;
}

// Uses lstat because stat would follow a link to outside.txt, which is a regular file, and the
// check would pass with the link still in place.
bool IsRegular(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Every test gets its own temporary folder with the data folder and outside.txt side by side, so
// anything that reaches outside.txt has left the data folder. Plant puts a link to it under a name
// inside the folder.
class DataLinks : public ::testing::Test {
public:
    void SetUp() override {
        Log::SetEcho(false);
        data = tmp.File("data");
        std::filesystem::create_directories(data);
        outside = tmp.File("outside.txt");
        std::ofstream(outside, std::ios::binary) << OutsideText;
    }
    void TearDown() override {
        // The log's file and echo are shared by the whole process, so both are put back here even
        // when a test stops halfway.
        Log::CloseFile();
        Log::SetEcho(true);
    }
    std::string In(const std::string& name) const { return data + "/" + name; }
    void Plant(const std::string& name) { std::filesystem::create_symlink(outside, In(name)); }

    static constexpr const char* OutsideText = "root:x:0:0:root:/root:/bin/bash\n{\"int\":{\"Age\":30}}\n";
    TempFolder tmp;
    std::string data, outside;
};

// Each way the game touches a file of its folder, with a link planted under that file's name.
TEST_F(DataLinks, EveryFileOfTheFolderSetsTheLinkAsideAndLeavesTheOutsideFileAlone) {
    // One use of one entry: the name is where the link is planted, the function does what the game
    // would do, and the flag picks which end state the loop expects.
    struct Case {
        const char* name;
        std::function<void(DataLinks&)> use;
        bool setAside;  // a read alone refuses the link and leaves it where it is
    };
    const std::vector<Case> cases = {
        {"Saves.json",
         [](DataLinks& t) {
             FileDataFolder folder(t.data);
             EXPECT_TRUE(folder.FileExists(t.In("Saves.json"))) << "a link counts as damaged, not as absent";
             EXPECT_FALSE(folder.FileSize(t.In("Saves.json")));
             EXPECT_THROW(folder.ReadAllText(t.In("Saves.json")), IoError);
         },
         false},
        {"SavesCharacter.json",
         [](DataLinks& t) {
             FileDataFolder folder(t.data);
             folder.WriteAllText(t.In("SavesCharacter.json"), "{\"Poze\":[]}");
             // Checked before the text, because Slurp would read the same text through a link that
             // had been written through.
             EXPECT_TRUE(IsRegular(t.In("SavesCharacter.json")));
             EXPECT_EQ(Slurp(t.In("SavesCharacter.json")), "{\"Poze\":[]}");
         },
         true},
        {"Saves.json",
         [](DataLinks& t) {
             bool answered = false, written = false;
             MainThreadQueue queue;
             FileDataFolder later(t.data, &queue);
             later.WriteAllTextLater(t.In("Saves.json"), "{\"Poze\":[]}", [&](bool ok, const std::string&) {
                 answered = true;
                 written = ok;
             });
             // FinishWrites has to come first so that the answer is on the queue, and Drain then
             // runs it. The callback holds references to these locals, so it must run before the
             // function returns.
             later.FinishWrites();
             queue.Drain();
             EXPECT_TRUE(answered && written);
             EXPECT_EQ(Slurp(t.In("Saves.json")), "{\"Poze\":[]}");
         },
         true},
        {"Preferences.json",
         [](DataLinks& t) {
             FileDataFolder folder(t.data);
             FilePreferences prefs(folder);
             EXPECT_FALSE(prefs.HasKey("Age")) << "the preferences were read through the link";
             prefs.SetInt("Age", 12);
             EXPECT_TRUE(prefs.Save());
             folder.FinishWrites();  // the save is written on the folder's own thread
             EXPECT_TRUE(IsRegular(t.In("Preferences.json")));
         },
         true},
        {".read-back-check",
         [](DataLinks& t) {
             FileDataFolder folder(t.data);
             // An empty string means the check passed. The exists call below follows links, and
             // outside.txt exists, so a link still lying under the probe's name would be noticed.
             EXPECT_EQ(folder.CheckReadBack(), "");
             EXPECT_FALSE(std::filesystem::exists(t.In(".read-back-check")));
         },
         true},
        {".lock",
         [](DataLinks& t) {
             DataFolderLock lock(t.data);
             EXPECT_TRUE(lock.Held()) << lock.Error();
             EXPECT_TRUE(IsRegular(t.In(".lock")));
         },
         true},
        {"log.txt",
         [](DataLinks& t) {
             // The link has to be moved before the log is opened, since OpenLogFile itself only
             // refuses a link and would leave the log without a file.
             EXPECT_TRUE(SetAsideStandIn(t.In("log.txt")));
             Log::OpenFile(t.In("log.txt"), Log::MaxFileBytes, OpenLogFile);
             Log::Info("a line for the log file");
             Log::CloseFile();
             EXPECT_TRUE(IsRegular(t.In("log.txt")));
             // An Info line is stored with "I " in front, and the exact match also shows that
             // nothing of the outside text came along.
             EXPECT_EQ(Slurp(t.In("log.txt")), "I a line for the log file\n");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from an empty folder makes every set-aside copy number 1, which the name built
        // below relies on. Saves.json is used twice, so a leftover link would also make the second
        // Plant throw. Removing the folder deletes a link, not its target.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        Plant(c.name);
        // Only the use itself is captured, so the lines counted below come from it.
        Log::StartCapture();
        c.use(*this);
        const auto lines = Log::StopCapture();
        EXPECT_EQ(Slurp(outside), OutsideText);
        const std::string aside = In(std::string(c.name) + ".damaged-1");
        if (c.setAside) {
            EXPECT_TRUE(IsLinkTo(aside, outside)) << "the link itself is kept aside";
            // Counts the lines that hold both the kind of entry and its new path; zero means it
            // was moved silently, two that it was reported twice.
            int told = 0;
            for (const auto& e : lines)
                told += e.line.find("symbolic link") != std::string::npos && e.line.find(aside) != std::string::npos;
            EXPECT_EQ(told, 1) << "one line says what was found and where it went";
        } else {
            EXPECT_TRUE(IsLinkTo(In(c.name), outside)) << "a read leaves the entry where it is";
        }
    }
}

// Calls the opener with the link still in place, as if it had been planted after SetAsideStandIn
// ran. Both values of the flag must give null, and logging with no file opened must still work
// without touching the target.
TEST_F(DataLinks, TheLogOpenerRefusesALinkThatAppearsAfterTheCheck) {
    Plant("log.txt");
    EXPECT_EQ(OpenLogFile(In("log.txt"), true), nullptr);
    EXPECT_EQ(OpenLogFile(In("log.txt"), false), nullptr);
    Log::OpenFile(In("log.txt"), Log::MaxFileBytes, OpenLogFile);
    Log::Info("to standard error only");
    Log::CloseFile();
    EXPECT_EQ(Slurp(outside), OutsideText);
}

// Opening a pipe for reading normally blocks until a writer comes, so a plain open would hang this
// test. A plain write through the dangling link would create its missing target instead.
TEST_F(DataLinks, APipeOrADanglingLinkIsRefusedWithoutWaiting) {
    FileDataFolder folder(data);
    ASSERT_EQ(::mkfifo(In("Saves.json").c_str(), 0644), 0);
    std::filesystem::create_symlink(tmp.File("nowhere"), In("SavesCharacter.json"));
    for (const char* name : {"Saves.json", "SavesCharacter.json"}) {
        SCOPED_TRACE(name);
        // Both entries count as present, though a check that follows links would call the dangling
        // one absent.
        EXPECT_TRUE(folder.FileExists(In(name)));
        try {
            folder.ReadAllText(In(name));
            ADD_FAILURE() << "read";
        } catch (const IoError& e) {
            EXPECT_NE(std::string(e.what()).find(", not a file"), std::string::npos) << e.what();
        }
        // The write moves the odd entry away and puts a regular file in its place, so the read
        // that was just refused now succeeds.
        folder.WriteAllText(In(name), "{}");
        EXPECT_EQ(folder.ReadAllText(In(name)), "{}");
    }
    EXPECT_FALSE(std::filesystem::exists(tmp.File("nowhere"))) << "a dangling link made its target";
    struct stat st {};
    ASSERT_EQ(::lstat(In("Saves.json.damaged-1").c_str(), &st), 0);
    // The pipe itself was renamed, not replaced by a copy or deleted.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// Copies 2 and 3 are taken and 1 is free, yet the entry becomes 4: numbering goes past the highest
// copy and does not fill gaps. Copy 3 is a link, so links count as well.
TEST_F(DataLinks, ASetAsideEntryIsNumberedPastEveryCopyOfAnyKind) {
    std::ofstream(In("Saves.json.damaged-2")) << "an older damaged copy";
    std::filesystem::create_symlink(outside, In("Saves.json.damaged-3"));
    Plant("Saves.json");
    EXPECT_EQ(SetAsideEntry(In("Saves.json")), In("Saves.json.damaged-4"));
    EXPECT_TRUE(IsLinkTo(In("Saves.json.damaged-4"), outside));
    EXPECT_EQ(Slurp(In("Saves.json.damaged-2")), "an older damaged copy");
    // The first call moved the entry away, so the second finds nothing under that name and throws.
    EXPECT_THROW(SetAsideEntry(In("Saves.json")), IoError) << "nothing there to move";
}

// The target is given mode 0755, and a link on Linux reports 0777. The new file must have neither,
// but the 0644 of a fresh file.
TEST_F(DataLinks, AReplacedFileKeepsItsOwnModeNotTheModeOfALinkOrItsTarget) {
    FileDataFolder folder(data);
    ::chmod(outside.c_str(), 0755);
    Plant("Saves.json");
    folder.WriteAllText(In("Saves.json"), "{}");
    struct stat st {};
    ASSERT_EQ(::lstat(In("Saves.json").c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permission, set-id and sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(DataLinks, AReadBackProbeACrashLeftIsRemovedNotSetAside) {
    // A regular file with half the probe text, as an interrupted check would leave it.
    std::ofstream(In(".read-back-check")) << "read b";
    FileDataFolder folder(data);
    EXPECT_EQ(folder.CheckReadBack(), "");
    // An empty folder rules out both a probe left behind and a ".damaged-1" copy of it.
    EXPECT_TRUE(tmp.Entries("data").empty());
}

}  // namespace
}  // namespace rt::desktop
