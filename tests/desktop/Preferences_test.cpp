/*
 * Checks how preferences are kept in a JSON file behind a data folder: when they are written, what
 * a restart reads back and what becomes of a damaged file. Most tests fill a FilePreferences, save
 * it, then build a second one on the same folder, which stands for the next start of the game.
 * Save hands the write to the folder, and it reaches the files when the main queue is drained or
 * FinishWrites is called, so the order of these calls is part of what is tested. MemoryDataFolder
 * counts writes and makes them fail on request; FileDataFolder works on a real temporary folder.
 * The last tests hold the file store and the memory store to the same rules for reading ints and
 * floats.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "desktop/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/desktop/FileDataFolder.h"
#include "platform/desktop/FilePreferences.h"
#include "platform/memory/MemoryDataFolder.h"
#include "platform/memory/MemoryPreferences.h"

namespace rt::desktop {
namespace {

using rt::test::TempFolder;

// Reads the raw bytes, white space included, so that the text can be compared exactly. A file that
// cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file. The unnamed stream is destroyed at the end of the statement, so the
// text is flushed and closed before the next line reads it.
void Spit(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(FilePreferences, ValuesSurviveARestartOnlyAfterSave) {
    TempFolder tmp;
    FileDataFolder folder(tmp.path);
    {
        FilePreferences prefs(folder);
        prefs.SetInt("Age", 13);
        prefs.SetInt("RateApp", 1);
        prefs.SetFloat("MusicVolume", 0.3f);
        EXPECT_FALSE(folder.FileExists(prefs.FilePath()));
        ASSERT_TRUE(prefs.Save());
        folder.FinishWrites();
        // The exact text is part of the check: the int section comes first, and 0.3f is written as
        // 0.3 rather than as its full decimal expansion 0.300000011920929.
        EXPECT_EQ(Slurp(prefs.FilePath()), "{\"int\":{\"Age\":13,\"RateApp\":1},\"float\":{\"MusicVolume\":0.3}}");
        // Set after the save and followed by neither Save, OnPause nor OnQuit, so it must be lost
        // when the store goes out of scope.
        prefs.SetInt("AdsOn", 0);
    }
    FilePreferences again(folder);
    EXPECT_EQ(again.GetInt("Age", -1), 13);
    EXPECT_EQ(again.GetFloat("MusicVolume", -1), 0.3f);
    EXPECT_FALSE(again.HasKey("AdsOn"));
}

TEST(FilePreferences, PauseAndQuitSaveOnlyWhenSomethingChanged) {
    TempFolder tmp;
    FileDataFolder folder(tmp.path);
    FilePreferences prefs(folder);
    // Nothing has been set yet, so the pause must not create a file.
    prefs.OnPause();
    EXPECT_FALSE(folder.FileExists(prefs.FilePath()));
    prefs.SetFloat("SoundVolume", 0.0f);
    prefs.OnQuit();
    EXPECT_EQ(FilePreferences(folder).GetFloat("SoundVolume", 1.0f), 0.0f);
    // A deletion counts as a change too: the pause that follows has to write the file without the
    // key.
    prefs.DeleteKey("SoundVolume");
    prefs.OnPause();
    EXPECT_FALSE(FilePreferences(folder).HasKey("SoundVolume"));
}

TEST(FilePreferences, SaveAndPauseWriteOffTheCallersFrame) {
    rt::memory::MemoryDataFolder folder;
    FilePreferences prefs(folder);
    prefs.SetInt("Age", 20);
    EXPECT_TRUE(prefs.Save());
    EXPECT_TRUE(folder.Files().empty()) << "written on the data folder's turn, not in the asking frame";
    // Files() is still empty here, yet a new store reads 20, so the folder has to answer reads
    // from its pending writes. Otherwise a store opened in the same frame would start from old
    // values.
    EXPECT_EQ(FilePreferences(folder).GetInt("Age"), 20) << "reads in between answer for the write to come";
    MainQueue().Drain();
    EXPECT_EQ(folder.Files().size(), 1u);
    prefs.SetInt("Age", 21);
    // The pause queues one write and returns, as Save does; the drain below carries it out.
    prefs.OnPause();
    EXPECT_EQ(folder.PendingWrites(), 1u);
    MainQueue().Drain();
    EXPECT_EQ(folder.PendingWrites(), 0u);
    EXPECT_EQ(FilePreferences(folder).GetInt("Age"), 21);
}

TEST(FilePreferences, AFailedSaveIsLoggedAndTheNextPauseWritesAgain) {
    rt::memory::MemoryDataFolder folder;
    FilePreferences prefs(folder);
    prefs.SetInt("Age", 20);
    folder.FailNextWrites(1);
    // The capture has to last past the drain, since the failure is logged when the write is
    // carried out and not inside Save.
    Log::StartCapture();
    // True although the write is going to fail: the result tells that the write was taken on, not
    // that the file was written.
    EXPECT_TRUE(prefs.Save());
    MainQueue().Drain();
    auto lines = Log::StopCapture();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(lines[0].line.rfind("Preferences not saved: ", 0), 0u) << lines[0].line;
    EXPECT_EQ(prefs.GetInt("Age"), 20);
    EXPECT_TRUE(folder.Files().empty());
    // Nothing was set since the failed save, so this pause writes only because the failure marked
    // the values as unsaved again.
    prefs.OnPause();
    MainQueue().Drain();
    EXPECT_EQ(FilePreferences(folder).GetInt("Age"), 20);
    EXPECT_EQ(folder.Files().size(), 1u);
}

TEST(FilePreferences, QuitWritesAgainWhenTheLastWritesReportHasNotCome) {
    // The quit finishes the data folder's writes first; a failure among them is reported through the
    // queue, which no frame drains any more.
    rt::memory::MemoryDataFolder folder;
    FilePreferences prefs(folder);
    prefs.SetInt("Age", 20);
    prefs.Save();
    folder.FailNextWrites(1);
    folder.FinishWrites();
    EXPECT_TRUE(folder.Files().empty());
    prefs.OnQuit();
    // No drain comes between OnQuit and this check, so the quit has to see its own write through
    // to the end.
    EXPECT_EQ(folder.Files().size(), 1u);
    EXPECT_EQ(FilePreferences(folder).GetInt("Age"), 20);
    // The first write's failure is still waiting in the queue. If its report marked the values as
    // unsaved after the quit had stored them, the second OnQuit would write once more and raise
    // this count.
    const int writes = folder.WriteCount();
    MainQueue().Drain();  // the late report changes nothing
    prefs.OnQuit();
    EXPECT_EQ(folder.WriteCount(), writes) << "nothing left to write";
}

TEST(FilePreferences, RejectsNonFiniteFloats) {
    rt::memory::MemoryDataFolder folder;
    FilePreferences prefs(folder);
    prefs.SetFloat("MusicVolume", 0.5f);
    // JSON has no text for NaN. The bad value is dropped and the earlier 0.5 stays, so the save
    // still has something valid to write.
    prefs.SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(prefs.GetFloat("MusicVolume"), 0.5f);
    EXPECT_TRUE(prefs.Save());
}

TEST(FilePreferences, OneBadValueCostsOnlyItsOwnKey) {
    struct Case {
        const char* what;
        std::string text;
        const char* absent;  // the key with the bad value
    };
    // The tail that most cases share: it closes the int section the case has opened and adds the
    // float section. The first case becomes
    // {"int":{"Age":"x","RateApp":1},"float":{"SoundVolume":0.25}}.
    const std::string good = "\"RateApp\":1},\"float\":{\"SoundVolume\":0.25}}";
    // 2147483648 is one more than the largest 32-bit int. The last case names the float section
    // twice: the array costs one log line, and the object after it is still read, so SoundVolume
    // arrives as 0.25.
    const Case cases[] = {
        {"a string for an int", "{\"int\":{\"Age\":\"x\"," + good, "Age"},
        {"a fraction for an int", "{\"int\":{\"Age\":1.5," + good, "Age"},
        {"an int out of range", "{\"int\":{\"Age\":2147483648," + good, "Age"},
        {"true for an int", "{\"int\":{\"Age\":true," + good, "Age"},
        {"a float out of range", "{\"int\":{\"RateApp\":1},\"float\":{\"MusicVolume\":1e99,\"SoundVolume\":0.25}}",
         "MusicVolume"},
        {"null for a float", "{\"float\":{\"MusicVolume\":null,\"SoundVolume\":0.25},\"int\":{\"RateApp\":1}}",
         "MusicVolume"},
        {"an unknown section", "{\"colour\":{\"Age\":3},\"int\":{" + good, "Age"},
        {"a section that is no object", "{\"float\":[1],\"int\":{\"RateApp\":1},\"float\":{\"SoundVolume\":0.25}}",
         "MusicVolume"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::memory::MemoryDataFolder folder;
        const std::string file = "/data/" + std::string(FilePreferences::DefaultFileName);
        folder.WriteAllText(file, c.text);
        // The capture starts before the store is built, because the file is read and its bad
        // values are logged in the constructor.
        Log::StartCapture();
        FilePreferences prefs(folder);
        const auto lines = Log::StopCapture();
        EXPECT_FALSE(prefs.HasKey(c.absent));
        EXPECT_EQ(prefs.GetInt("RateApp", -1), 1);
        EXPECT_EQ(prefs.GetFloat("SoundVolume", -1), 0.25f);
        EXPECT_EQ(folder.Files().size(), 1u) << "nothing is moved aside";
        ASSERT_EQ(lines.size(), 1u) << "one line for the bad key";
        EXPECT_NE(lines[0].line.find("Preferences.json"), std::string::npos) << lines[0].line;
    }
}

TEST(FilePreferences, AnEmptyFileIsNoPreferencesNotADamagedOne) {
    // A file of no bytes and one of white space alone are both taken as a first start: no log line
    // and no copy moved aside.
    for (const std::string text : {"", " \n\t"}) {
        rt::memory::MemoryDataFolder folder;
        folder.WriteAllText("/data/Preferences.json", text);
        Log::StartCapture();
        FilePreferences prefs(folder);
        EXPECT_TRUE(Log::StopCapture().empty());
        EXPECT_EQ(folder.Files().size(), 1u);
        prefs.SetInt("Age", 9);
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(FilePreferences(folder).GetInt("Age"), 9);
    }
}

TEST(FilePreferences, AFileThatDoesNotParseIsMovedAsideAndOnlyTheNewestFiveCopiesStay) {
    // "[1,2]" and "\"text\"" are valid JSON but not objects; they count as damaged too, since the
    // sections need an object at the top.
    const std::string damaged[] = {
        "{\"int\":{\"Age\":1", "[1,2]", "\xff\xfe", "\"text\"", "{\"int\":{}}}", "{\"int\":{\"Age\":1}", "nul",
    };
    TempFolder tmp;
    FileDataFolder folder(tmp.path);
    const std::string file = tmp.File(FilePreferences::DefaultFileName);
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        Spit(file, damaged[i]);
        Log::StartCapture();
        FilePreferences prefs(folder);
        const auto lines = Log::StopCapture();
        EXPECT_FALSE(prefs.HasKey("Age"));
        EXPECT_FALSE(folder.FileExists(file));
        // Copies are numbered from 1 and the numbers go on rising after old copies are removed, so
        // case 6 makes copy 7 although copies 1 and 2 are gone by then.
        EXPECT_EQ(Slurp(file + ".damaged-" + std::to_string(i + 1)), damaged[i]);
        // One line for the damage, and from the sixth copy on one for the copy removed.
        EXPECT_EQ(lines.size(), i < 5 ? 1u : 2u);
        if (i >= 5) {
            // Case 5 makes the sixth copy and removes number 5 - 4 = 1; case 6 makes the seventh
            // and removes number 2. The removal is logged before the damage, so it is the front
            // line.
            const std::string removed = "Removed the old damaged copy " + file + ".damaged-" + std::to_string(i - 4);
            EXPECT_EQ(lines.front().line.rfind(removed, 0), 0u) << lines.front().line;
        }
    }
    EXPECT_EQ(tmp.Entries(), (std::set<std::string>{"Preferences.json.damaged-3", "Preferences.json.damaged-4",
                                                    "Preferences.json.damaged-5", "Preferences.json.damaged-6",
                                                    "Preferences.json.damaged-7"}));
}

TEST(FilePreferences, UnreadableOrOversizedFilesAreMovedAsideAndReplacedByAReadableOne) {
    for (bool oversized : {false, true}) {
        SCOPED_TRACE(oversized ? "oversized" : "unreadable");
        rt::memory::MemoryDataFolder folder;
        const std::string file = "/data/Preferences.json";
        // The 2 MiB of spaces (2 << 20 bytes) stand between the closing braces, where JSON allows
        // them, so the size alone is the reason to refuse this file.
        const std::string text =
            oversized ? "{\"int\":{\"Age\":4}" + std::string(2u << 20, ' ') + "}" : "{\"int\":{\"Age\":4}}";
        folder.WriteAllText(file, text);
        if (!oversized) folder.MakeUnreadable(file);
        FilePreferences prefs(folder);
        EXPECT_FALSE(prefs.HasKey("Age"));
        // The copy holds the full text even for the unreadable file, so setting a file aside must
        // not depend on reading it first.
        EXPECT_EQ(folder.Files().at(file + ".damaged-1"), text);
        prefs.SetInt("RateApp", 1);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(folder.ReadAllText(file), "{\"int\":{\"RateApp\":1},\"float\":{}}");
    }
}

enum class Kind { File, Memory };

// Runs the same body against both stores, so that code tested with the memory store meets the same
// conversions as with the file store.
class CrossKindReads : public ::testing::TestWithParam<Kind> {};

TEST_P(CrossKindReads, FloatOfIntConvertsIntOfFloatGivesTheDefault) {
    rt::memory::MemoryDataFolder folder;
    // Declared after folder and so destroyed before it: the file store writes through the folder
    // and must not outlive it.
    std::unique_ptr<Preferences> prefs;
    if (GetParam() == Kind::File) {
        prefs = std::make_unique<FilePreferences>(folder);
    } else {
        prefs = std::make_unique<rt::memory::MemoryPreferences>();
    }
    prefs->SetInt("Age", 7);
    prefs->SetFloat("MusicVolume", 0.75f);
    EXPECT_EQ(prefs->GetFloat("Age", -1.0f), 7.0f);
    // 0.75 is not cut down to 0: an int read of a float gives the caller's default, here -1, while
    // the float read of the int 7 above gives 7.0.
    EXPECT_EQ(prefs->GetInt("MusicVolume", -1), -1);
    EXPECT_EQ(prefs->GetInt("Missing", 42), 42);
    EXPECT_EQ(prefs->GetFloat("Missing", 0.5f), 0.5f);

    // A key holds one value of one kind. Setting a float replaces the int 7, so the int read below
    // falls back to its default instead of finding the old number.
    prefs->SetFloat("Age", 2.5f);
    EXPECT_EQ(prefs->GetInt("Age", -1), -1);
    EXPECT_EQ(prefs->GetFloat("Age"), 2.5f);

    prefs->DeleteKey("Age");
    EXPECT_FALSE(prefs->HasKey("Age"));
    EXPECT_TRUE(prefs->HasKey("MusicVolume"));
    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("MusicVolume"));
}

INSTANTIATE_TEST_SUITE_P(BothStores, CrossKindReads, ::testing::Values(Kind::File, Kind::Memory));

}  // namespace
}  // namespace rt::desktop
