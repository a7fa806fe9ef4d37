// A photo killed while it is written leaves nothing after the next start, and the tidy-up never takes a
// picture another running game is writing, nor any file but the game's own temporary ones.
#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <fcntl.h>

#include <fstream>
#include <set>
#include <string>

#include "desktop/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/sdl/SdlPng.h"

namespace rt::desktop {
namespace {

using rt::test::TempFolder;

const std::string Album = "Pictures/Style Wheel Dress Up";
const std::string AlbumFolder = "Style Wheel Dress Up";

RgbImage Picture() {
    RgbImage img;
    img.width = 64;
    img.height = 48;
    img.pixels.resize(64 * 48 * 3);
    for (std::size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = static_cast<std::uint8_t>(i * 7);
    return img;
}

bool AnyTempFile(const std::set<std::string>& names) {
    for (const auto& n : names)
        if (IsTempFileName(n)) return true;
    return false;
}

TEST(GalleryLeftovers, APhotoKilledMidWriteLeavesNothingAfterTheNextStart) {
    TempFolder tmp;
    SdlPng png;
    std::string error;
    const std::string bytes = png.Encode(Picture(), error).value_or("");
    ASSERT_FALSE(bytes.empty()) << error;
    // Killed before the first byte, the file is empty: the tidy-up cannot tell it from one whose writer
    // is a moment from its lock, so it goes once it is seconds old (as any next start is, but this test's).
    for (WriteStep killedAt : {WriteStep::Write, WriteStep::Fsync, WriteStep::Close, WriteStep::Rename}) {
        SCOPED_TRACE(WriteStepName(killedAt));
        std::filesystem::remove_all(tmp.File(AlbumFolder));
        std::filesystem::create_directories(tmp.File(AlbumFolder));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The gallery's write of the picture, as its worker makes it, in a child without threads.
            AtomicWriteFile(tmp.File(AlbumFolder) + "/2026-03-14 09-05-27-48.png", bytes, [killedAt](WriteStep step) {
                if (step == killedAt) ::_exit(0);
                return false;
            });
            ::_exit(3);  // the write was not killed
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        const auto left = tmp.Entries(AlbumFolder);
        ASSERT_TRUE(AnyTempFile(left)) << "the kill left no partial picture to tidy";
        if (killedAt == WriteStep::Write) {
            const ::utimbuf earlier{::time(nullptr) - 60, ::time(nullptr) - 60};
            for (const auto& name : left) ::utime((tmp.File(AlbumFolder) + "/" + name).c_str(), &earlier);
        }

        Log::SetEcho(false);
        Log::StartCapture();
        {
            MainThreadQueue queue;
            DesktopGallery next(tmp.path, png, queue);
            next.TidyAlbum(Album);
            next.WaitIdle();
        }
        const auto lines = Log::StopCapture();
        Log::SetEcho(true);
        EXPECT_TRUE(tmp.Entries(AlbumFolder).empty());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].line.rfind("Removed unfinished temporary file " + tmp.File(AlbumFolder) + "/.", 0), 0u)
            << lines[0].line;
    }
}

TEST(GalleryLeftovers, OnlyAbandonedTemporaryFilesOfTheGamesPatternGo) {
    TempFolder tmp;
    const std::string folder = tmp.File(AlbumFolder);
    std::filesystem::create_directories(folder);
    auto make = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
        return folder + "/" + name;
    };
    make(".a.png.partial-AbC123", "half a picture");                 // abandoned: goes
    const std::string oldEmpty = make(".b.png.partial-DeF456", "");  // empty but old: goes
    ::utimbuf old{::time(nullptr) - 60, ::time(nullptr) - 60};
    ASSERT_EQ(::utime(oldEmpty.c_str(), &old), 0);
    make(".c.png.partial-GhI789", "");                               // empty and new: its writer may be starting
    const std::string busy = make(".d.png.partial-JkL012", "being written");
    make("e.png", "a picture");
    make(".f.png.partial", "not the pattern");
    make("g.png.partial-MnO345", "not hidden");
    std::filesystem::create_symlink(tmp.File("elsewhere"), folder + "/.h.png.partial-PqR678");
    // Another running game writing its picture holds the lock on it.
    const int writer = ::open(busy.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);

    const auto removed = RemoveAbandonedTempFiles(folder);
    ::close(writer);
    EXPECT_EQ(std::set<std::string>(removed.begin(), removed.end()),
              (std::set<std::string>{folder + "/.a.png.partial-AbC123", oldEmpty}));
    EXPECT_EQ(tmp.Entries(AlbumFolder),
              (std::set<std::string>{".c.png.partial-GhI789", ".d.png.partial-JkL012", "e.png", ".f.png.partial",
                                     "g.png.partial-MnO345", ".h.png.partial-PqR678"}));
}

TEST(GalleryLeftovers, APictureInTheMakingIsLockedUntilItHasItsName) {
    TempFolder tmp;
    SdlPng png;
    MainThreadQueue queue;
    DesktopGallery gallery(tmp.path, png, queue);
    int tidiedMidWrite = -1;
    gallery.SetFaultHook([&](WriteStep step) {
        // Between the close of the temporary file and its rename: the moment a lock on the first descriptor
        // alone would have been let go.
        if (step == WriteStep::Rename) tidiedMidWrite = static_cast<int>(RemoveAbandonedTempFiles(tmp.File(AlbumFolder)).size());
        return false;
    });
    gallery.SaveImage(Picture(), Album, "x.png");
    gallery.WaitIdle();
    EXPECT_EQ(tidiedMidWrite, 0);
    EXPECT_EQ(tmp.Entries(AlbumFolder), std::set<std::string>{"x.png"});
}

}  // namespace
}  // namespace rt::desktop
