// The log file is rotated at its size limit and one old log is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Log.h"

namespace {

// Binary mode keeps every byte, so sizes and newlines compare exactly. A file that cannot be
// opened gives an empty string.
std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class LogRotation : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two test processes out of each other's directory. Leftovers are
        // removed because an existing log.txt would be appended to or rotated.
        dir = std::filesystem::temp_directory_path() / ("log-rotation-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        file = dir / "log.txt";
        rt::Log::SetEcho(false);
    }
    void TearDown() override {
        // The log is static state that outlives the fixture, so its file is closed before the
        // directory goes and the echo is turned back on for later tests.
        rt::Log::CloseFile();
        rt::Log::SetEcho(true);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir, file;
};

TEST_F(LogRotation, AFullLogBecomesTheOldLogAndOnlyOneOldLogIsKept) {
    rt::Log::OpenFile(file.string(), 1000);
    // 25 lines of 100 bytes in the file: rotated after the 10th and the 20th.
    for (int i = 0; i < 25; ++i) {
        // "I " + 97 characters + newline
        rt::Log::Info((i < 10 ? "line 0" : "line ") + std::to_string(i) + " " + std::string(89, 'x'));
    }
    rt::Log::CloseFile();
    const std::string current = Slurp(file), old = Slurp(file.string() + ".1");
    EXPECT_EQ(current.find("line 20"), 2u) << "the current log starts after the second rotation";
    EXPECT_NE(current.find("line 24"), std::string::npos);
    EXPECT_EQ(old.find("line 10"), 2u) << "the old log is the one before";
    EXPECT_NE(old.find("line 19"), std::string::npos);
    EXPECT_EQ(old.find("line 09"), std::string::npos) << "the oldest lines are gone";
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".2"));
    EXPECT_LT(current.size(), 1000u);
}

TEST_F(LogRotation, AFileAlreadyFullIsRotatedWhenOpened) {
    // The temporary stream closes at the end of this statement, so all 1200 bytes are in the file
    // before the log opens it.
    std::ofstream(file) << std::string(1200, 'o');
    rt::Log::OpenFile(file.string(), 1000);
    rt::Log::Error("fresh");
    rt::Log::CloseFile();
    EXPECT_EQ(Slurp(file), "E fresh\n");
    EXPECT_EQ(Slurp(file.string() + ".1"), std::string(1200, 'o'));
}

TEST_F(LogRotation, AFileUnderTheLimitIsAppendedTo) {
    std::ofstream(file) << "I earlier\n";
    rt::Log::OpenFile(file.string(), 1000);
    rt::Log::Info("later");
    rt::Log::CloseFile();
    EXPECT_EQ(Slurp(file), "I earlier\nI later\n");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".1"));
}

}  // namespace
