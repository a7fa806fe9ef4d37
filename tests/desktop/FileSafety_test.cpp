// Files are size-checked before they are read whole, and set-aside copies never replace a file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "desktop/TempFolder.h"
#include "platform/core/FileText.h"
#include "platform/core/Log.h"
#include "platform/desktop/FileDataFolder.h"
#include "platform/desktop/FilePreferences.h"

namespace rt::desktop {
namespace {

using rt::test::TempFolder;

// Reads the bytes without a size limit, independently of the code under test. A missing file gives
// an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Tries both sides of the limit: 1048576 bytes are read whole, and one byte more throws an error
// naming both numbers.
TEST(FileSafety, ADataFileOverTheLimitIsRefusedBeforeItIsRead) {
    TempFolder tmp;
    FileDataFolder folder(tmp.path);
    const std::string file = tmp.File("Saves.json");
    for (const std::size_t size : {DataFolder::MaxReadBytes, DataFolder::MaxReadBytes + 1}) {
        // The stream is a temporary, closed at the end of the statement, so the full size is on
        // disk before the read.
        std::ofstream(file, std::ios::binary) << std::string(size, ' ');
        if (size <= DataFolder::MaxReadBytes) {
            EXPECT_EQ(folder.ReadAllText(file).size(), size);
            continue;
        }
        try {
            folder.ReadAllText(file);
            // Reached only when no exception came, since otherwise a missing refusal would pass
            // unnoticed.
            ADD_FAILURE() << "a file of " << size << " bytes was read";
        } catch (const IoError& e) {
            EXPECT_NE(std::string(e.what()).find("too large (1048577 bytes, at most 1048576)"), std::string::npos)
                << e.what();
        }
    }
}

TEST(FileSafety, ReadFileTextChecksTheSizeAndTheKind) {
    TempFolder tmp;
    std::ofstream(tmp.File("ten")) << "0123456789";
    std::string error;
    // The limit is inclusive: ten bytes pass at 10 and fail at 9. The fallback "?" turns a refusal
    // into a failed comparison instead of an access to an empty optional.
    EXPECT_EQ(ReadFileText(tmp.File("ten"), 10, error).value_or("?"), "0123456789");
    EXPECT_FALSE(ReadFileText(tmp.File("ten"), 9, error));
    EXPECT_NE(error.find("too large (10 bytes, at most 9)"), std::string::npos) << error;
    // A folder and a missing file give no value, like a file that is too large; ReadFileText
    // reports failure by its result and the error text.
    EXPECT_FALSE(ReadFileText(tmp.path, 100, error)) << "a folder";
    EXPECT_FALSE(ReadFileText(tmp.File("missing"), 100, error));
}

// A taken target gives false and leaves both files as they were; a free one gives true and moves
// the file.
TEST(FileSafety, RenameNoReplaceLeavesAnExistingTargetAlone) {
    TempFolder tmp;
    FileDataFolder folder(tmp.path);
    std::ofstream(tmp.File("a")) << "A";
    std::ofstream(tmp.File("b")) << "B";
    EXPECT_FALSE(folder.RenameNoReplace(tmp.File("a"), tmp.File("b")));
    EXPECT_EQ(Slurp(tmp.File("a")), "A");
    EXPECT_EQ(Slurp(tmp.File("b")), "B");
    EXPECT_TRUE(folder.RenameNoReplace(tmp.File("a"), tmp.File("c")));
    EXPECT_EQ(Slurp(tmp.File("c")), "A");
    EXPECT_FALSE(folder.FileExists(tmp.File("a")));
    // By now "a" has become "c". A missing source throws, so false keeps the single meaning that
    // the target is taken.
    EXPECT_THROW(folder.RenameNoReplace(tmp.File("a"), tmp.File("d")), IoError);
}

// The text "{ third" is not valid JSON, so loading it must fail. With copies 1 and 2 taken it
// becomes copy 3, byte for byte.
TEST(FileSafety, DamagedPreferencesNeverReplaceAnEarlierCopy) {
    TempFolder tmp;
    FileDataFolder folder(tmp.path);
    const std::string prefs = tmp.File("Preferences.json");
    std::ofstream(prefs + ".damaged-1") << "first damaged copy";
    std::ofstream(prefs + ".damaged-2") << "second damaged copy";
    std::ofstream(prefs) << "{ third";
    Log::SetEcho(false);
    // Constructing the preferences is what loads the file and moves the damaged one; no other call
    // is needed.
    FilePreferences loaded(folder);
    Log::SetEcho(true);
    EXPECT_EQ(Slurp(prefs + ".damaged-1"), "first damaged copy");
    EXPECT_EQ(Slurp(prefs + ".damaged-2"), "second damaged copy");
    EXPECT_EQ(Slurp(prefs + ".damaged-3"), "{ third");
    // The damaged file was moved, not copied, so its old name is free.
    EXPECT_FALSE(folder.FileExists(prefs));
}

}  // namespace
}  // namespace rt::desktop
