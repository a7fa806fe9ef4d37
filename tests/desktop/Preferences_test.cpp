#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "desktop/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/desktop/FileDataFolder.h"
#include "platform/desktop/FilePreferences.h"
#include "support/MemoryDataFolder.h"
#include "support/MemoryPreferences.h"

namespace rt::desktop {
namespace {

using rt::test::TempFolder;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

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
        EXPECT_EQ(Slurp(prefs.FilePath()), "{\"int\":{\"Age\":13,\"RateApp\":1},\"float\":{\"MusicVolume\":0.3}}");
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
    prefs.OnPause();
    EXPECT_FALSE(folder.FileExists(prefs.FilePath()));
    prefs.SetFloat("SoundVolume", 0.0f);
    prefs.OnQuit();
    EXPECT_EQ(FilePreferences(folder).GetFloat("SoundVolume", 1.0f), 0.0f);
    prefs.DeleteKey("SoundVolume");
    prefs.OnPause();
    EXPECT_FALSE(FilePreferences(folder).HasKey("SoundVolume"));
}

TEST(FilePreferences, AFailedSaveIsLoggedAndKeepsTheValues) {
    rt::test::MemoryDataFolder folder;
    FilePreferences prefs(folder);
    prefs.SetInt("Age", 20);
    folder.FailNextWrites(1);
    Log::StartCapture();
    EXPECT_FALSE(prefs.Save());
    auto lines = Log::StopCapture();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(prefs.GetInt("Age"), 20);
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(FilePreferences(folder).GetInt("Age"), 20);
}

TEST(FilePreferences, RejectsNonFiniteFloats) {
    rt::test::MemoryDataFolder folder;
    FilePreferences prefs(folder);
    prefs.SetFloat("MusicVolume", 0.5f);
    prefs.SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(prefs.GetFloat("MusicVolume"), 0.5f);
    EXPECT_TRUE(prefs.Save());
}

TEST(FilePreferences, DamagedFilesReadAsEmptyAndAreMovedAsideWithoutOverwriting) {
    const std::string damaged[] = {
        "{\"int\":{\"Age\":1",  "[1,2]", "{\"int\":{\"Age\":\"x\"}}", "{\"int\":{\"Age\":1.5}}",
        "{\"float\":{\"M\":1e99}}", "{\"colour\":{}}", "\xff\xfe", "",
    };
    TempFolder tmp;
    FileDataFolder folder(tmp.path);
    std::string file = tmp.File(FilePreferences::DefaultFileName);
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        Spit(file, damaged[i]);
        Log::StartCapture();
        FilePreferences prefs(folder);
        auto lines = Log::StopCapture();
        EXPECT_EQ(lines.size(), 1u);
        EXPECT_FALSE(prefs.HasKey("Age"));
        EXPECT_FALSE(folder.FileExists(file));
        std::string aside = file + ".damaged" + (i == 0 ? "" : "." + std::to_string(i + 1));
        EXPECT_EQ(Slurp(aside), damaged[i]);
    }
    EXPECT_EQ(Slurp(file + ".damaged"), damaged[0]);
}

enum class Kind { File, Memory };

class CrossKindReads : public ::testing::TestWithParam<Kind> {};

TEST_P(CrossKindReads, FloatOfIntConvertsIntOfFloatGivesTheDefault) {
    rt::test::MemoryDataFolder folder;
    std::unique_ptr<Preferences> prefs;
    if (GetParam() == Kind::File) {
        prefs = std::make_unique<FilePreferences>(folder);
    } else {
        prefs = std::make_unique<rt::test::MemoryPreferences>();
    }
    prefs->SetInt("Age", 7);
    prefs->SetFloat("MusicVolume", 0.75f);
    EXPECT_EQ(prefs->GetFloat("Age", -1.0f), 7.0f);
    EXPECT_EQ(prefs->GetInt("MusicVolume", -1), -1);
    EXPECT_EQ(prefs->GetInt("Missing", 42), 42);
    EXPECT_EQ(prefs->GetFloat("Missing", 0.5f), 0.5f);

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
