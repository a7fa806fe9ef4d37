/*
 * Checks what reaches the log file when lines are logged before it is open. Lines logged after
 * HoldUntilOpen are kept in memory, OpenFile writes them first, and later lines follow them. The
 * log is shared by the whole process, so the fixture closes the file and restores the echo after
 * each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "desktop/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/desktop/FileDataFolder.h"
#include "platform/desktop/FilePreferences.h"

namespace rt {
namespace {

using rt::test::TempFolder;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class LogFile : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    void TearDown() override {
        Log::CloseFile();
        Log::SetEcho(true);
    }
};

TEST_F(LogFile, StartUpLinesOfTheServicesReachTheFileOpenedAfterThem) {
    TempFolder tmp;
    std::ofstream(tmp.File(".Saves.json.partial-Ab12Cd")) << "half a save";
    std::ofstream(tmp.File("Preferences.json")) << "{\"int\":{\"Age\":";
    // Holding has to start before the services are built, because both log from their
    // constructors: the folder removes the leftover partial file and the preferences find the
    // cut-off JSON.
    Log::HoldUntilOpen();
    desktop::FileDataFolder folder(tmp.path);
    desktop::FilePreferences prefs(folder);
    Log::OpenFile(tmp.File("log.txt"));
    Log::Info("after opening");
    const std::string log = Slurp(tmp.File("log.txt"));
    const std::string removed = "I Removed unfinished temporary file " + tmp.File(".Saves.json.partial-Ab12Cd") + "\n";
    // Position 0 means the folder's line opens the file, as the folder is built first.
    EXPECT_EQ(log.find(removed), 0u) << log;
    EXPECT_NE(log.find("I Preferences file " + tmp.File("Preferences.json") + " is damaged"), std::string::npos) << log;
    EXPECT_LT(log.find("is damaged"), log.find("I after opening\n")) << "held lines come first, in order";
}

TEST_F(LogFile, HeldLinesAreBoundedAndDroppedWhenNoFileOpens) {
    TempFolder tmp;
    Log::HoldUntilOpen(3);
    // Five lines meet a limit of three: 1 to 3 are held, and 4 and 5 are counted, which gives the
    // "2 more" line.
    for (int k = 1; k <= 5; ++k) Log::Info("early " + std::to_string(k));
    Log::OpenFile(tmp.File("log.txt"));
    EXPECT_EQ(Slurp(tmp.File("log.txt")),
              "I early 1\nI early 2\nI early 3\nI 2 more start-up lines went to standard error only\n");
    Log::CloseFile();

    Log::HoldUntilOpen();
    Log::Info("never filed");
    Log::CloseFile();
    Log::OpenFile(tmp.File("second.txt"));
    Log::Info("later");
    EXPECT_EQ(Slurp(tmp.File("second.txt")), "I later\n") << "closing drops what was held";
}

}  // namespace
}  // namespace rt
