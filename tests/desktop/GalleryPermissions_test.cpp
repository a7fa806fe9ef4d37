#include <gtest/gtest.h>

#include <fstream>
#include <thread>
#include <vector>

#include "desktop/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/sdl/SdlPng.h"
#include "platform/desktop/DesktopPermissions.h"

namespace rt::desktop {
namespace {

using rt::test::TempFolder;

const std::string Storage = "android.permission.WRITE_EXTERNAL_STORAGE";

TEST(DesktopPermissions, ModesAnswerOnTheQueueNeverInsideTheCall) {
    // The expected state for a mode: whether the permission is held, before and after the request
    // alike, and which callback runs once.
    struct Case {
        PermissionMode mode;
        bool held;
        int allows;
        int denies;
    } cases[] = {
        {PermissionMode::Granted, true, 1, 0},
        {PermissionMode::Denied, false, 0, 1},
    };
    for (const Case& c : cases) {
        MainThreadQueue queue;
        DesktopPermissions perms(c.mode, queue);
        EXPECT_EQ(perms.HasPermission(Storage), c.held);
        int allows = 0, denies = 0;
        perms.RequestPermission(Storage, [&] { ++allows; }, [&] { ++denies; });
        // Before the drain neither callback may have run, so a caller can finish its own work
        // before the answer arrives.
        EXPECT_EQ(allows + denies, 0);
        queue.Drain();
        EXPECT_EQ(allows, c.allows);
        EXPECT_EQ(denies, c.denies);
        EXPECT_EQ(perms.HasPermission(Storage), c.held);
    }
}

// With a count of 12 the permission is still missing after drains 1 to 11 and is granted in the
// 12th. Both requests made meanwhile are answered in that same drain.
TEST(DesktopPermissions, PromptIsAllowedAfterTheConfiguredNumberOfDrains) {
    MainThreadQueue queue;
    DesktopPermissions perms(PermissionMode::Prompt, queue, 12);
    EXPECT_FALSE(perms.HasPermission(Storage));
    int allows = 0;
    perms.RequestPermission(Storage, [&] { ++allows; }, {});
    perms.RequestPermission(Storage, [&] { ++allows; }, {});
    for (int drain = 1; drain < 12; ++drain) {
        queue.Drain();
        ASSERT_FALSE(perms.HasPermission(Storage)) << "drain " << drain;
    }
    EXPECT_EQ(allows, 0);
    queue.Drain();
    EXPECT_TRUE(perms.HasPermission(Storage));
    EXPECT_EQ(allows, 2);
    // The grant covers only the permission that was asked for.
    EXPECT_FALSE(perms.HasPermission("android.permission.CAMERA"));

    // Once the permission is held, a new request is answered in the next drain instead of waiting
    // another 12, and nothing stays queued.
    perms.RequestPermission(Storage, [&] { ++allows; }, {});
    queue.Drain();
    EXPECT_EQ(allows, 3);
    EXPECT_TRUE(queue.Empty());
}

TEST(DesktopPermissions, ParsesTheFlagValues) {
    EXPECT_EQ(ParsePermissionMode("granted"), PermissionMode::Granted);
    EXPECT_EQ(ParsePermissionMode("denied"), PermissionMode::Denied);
    EXPECT_EQ(ParsePermissionMode("prompt"), PermissionMode::Prompt);
    // Matching is case-sensitive, and an unknown value gives no mode rather than a default.
    EXPECT_EQ(ParsePermissionMode("Granted"), std::nullopt);
}

// Fills three bytes per pixel, row by row, with a different formula for each channel, so swapped
// channels or rows change the data. In a 5 by 3 picture the last pixel, x 4 and y 2, is 160, 140,
// 194. Red wraps past 255 from x 7 on, which the small sizes used here never reach.
RgbImage Gradient(int w, int h) {
    RgbImage img{w, h, {}};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            img.pixels.push_back(static_cast<std::uint8_t>(x * 40));
            img.pixels.push_back(static_cast<std::uint8_t>(y * 70));
            img.pixels.push_back(static_cast<std::uint8_t>(200 - x - y));
        }
    }
    return img;
}

TEST(DesktopGallery, WritesAnRgbPngUnderAlbumAndFileName) {
    TempFolder tmp;
    SdlPng png;
    const std::string album = "Pictures/Style Wheel Dress Up";
    const std::string name = "2026-03-14 09-05-27-48.png";
    RgbImage img = Gradient(5, 3);
    {
        DesktopGallery gallery(tmp.path, png);
        gallery.SaveImage(img, album, name);
        // The picture is written on another thread, so the test waits for it before the gallery
        // goes out of scope.
        gallery.WaitIdle();
    }
    // The pictures folder is the phone's "Pictures": the album lands in it once, not in a second "Pictures".
    std::string path = tmp.path + "/Style Wheel Dress Up/" + name;
    EXPECT_EQ(tmp.Entries("Style Wheel Dress Up"), std::set<std::string>{name});
    EXPECT_FALSE(std::filesystem::exists(tmp.File("Pictures")));

    std::ifstream in(path, std::ios::binary);
    // A PNG starts with an 8-byte signature whose bytes 1 to 3 spell "PNG". The header chunk
    // follows, with the width at 16, the height at 20, the bit depth at 24 and the colour type at
    // 25, so 26 bytes are enough.
    std::string header(26, '\0');
    in.read(header.data(), 26);
    EXPECT_EQ(header.substr(1, 3), "PNG");
    EXPECT_EQ(static_cast<int>(header[25]), 2) << "colour type should be RGB without alpha";

    std::optional<RgbImage> back = png.Read(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 5);
    EXPECT_EQ(back->height, 3);
    // PNG is lossless, so the pixels must come back exactly as they were given.
    EXPECT_EQ(back->pixels, img.pixels);
    EXPECT_FALSE(png.Read(tmp.File("absent.png")));
}

TEST(DesktopGallery, RefusesNamesThatLeaveThePicturesFolderAndBadPictures) {
    TempFolder tmp;
    SdlPng png;
    DesktopGallery gallery(tmp.File("pics"), png);
    // Album and file pairs that must be refused: parent steps, an absolute path, a file name with
    // a folder in it, an empty name and a control character.
    struct Case {
        std::string album;
        std::string file;
    } refused[] = {
        {"../outside", "a.png"}, {"Pictures/../..", "a.png"}, {"/abs", "a.png"},  {"Pictures", "../a.png"},
        {"Pictures", "sub/a.png"}, {"Pictures", ".."},        {"Pictures", ""},    {"Pic\ntures", "a.png"},
    };
    for (const Case& c : refused) {
        Log::StartCapture();
        gallery.SaveImage(Gradient(2, 2), c.album, c.file);
        // The line is there as soon as SaveImage returns, so these names are refused in the call
        // itself, and each refusal is logged exactly once.
        EXPECT_EQ(Log::StopCapture().size(), 1u) << c.album << " / " << c.file;
    }
    RgbImage shortImage = Gradient(2, 2);
    // A 2 by 2 picture needs 12 bytes and now has 11, so its size no longer matches its pixels.
    shortImage.pixels.pop_back();
    gallery.SaveImage(shortImage, "Pictures", "short.png");
    gallery.WaitIdle();
    // Not even the gallery's root folder may appear, so no folder is made for a save that is
    // refused.
    EXPECT_FALSE(std::filesystem::exists(tmp.File("pics")));
    EXPECT_EQ(tmp.Entries(), std::set<std::string>{});
}

// An empty result means the pictures folder itself. The segment must match whole and come first,
// so "PicturesX/a" and "Photos/Pictures" stay unchanged.
TEST(DesktopGallery, AlbumFolderDropsOnlyALeadingPicturesSegment) {
    struct Case {
        const char* album;
        const char* folder;
    } cases[] = {
        {"Pictures/Style Wheel Dress Up", "Style Wheel Dress Up"}, {"Pictures/", ""}, {"Pictures", ""},
        {"Pictures/a/b", "a/b"}, {"Photos/Pictures", "Photos/Pictures"}, {"PicturesX/a", "PicturesX/a"}, {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopGallery::AlbumFolder(c.album), c.folder) << c.album;
}

TEST(DesktopGallery, ATakenNameGetsASuffixAndEverySaveReportsOnTheQueue) {
    TempFolder tmp;
    SdlPng png;
    MainThreadQueue queue;
    // The callbacks refer to this vector and run after the gallery is gone, so it lives outside
    // the inner block, as the queue does.
    std::vector<bool> answers;
    {
        DesktopGallery gallery(tmp.path, png, queue);
        // The pictures are 2, 3 and 4 pixels wide, so the widths checked below tell which save
        // ended up under which name.
        for (int k = 0; k < 3; ++k)
            gallery.SaveImage(Gradient(2 + k, 2), "Pictures/Game", "same.png", [&answers](bool ok) { answers.push_back(ok); });
        gallery.SaveImage(Gradient(2, 2), "../out", "bad.png", [&answers](bool ok) { answers.push_back(ok); });
        gallery.WaitIdle();
        EXPECT_TRUE(answers.empty()) << "answers wait for the main thread";
    }
    queue.Drain();
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true, true})) << "the refusal is answered at once, the rest in order";
    EXPECT_EQ(tmp.Entries("Game"), (std::set<std::string>{"same.png", "same (2).png", "same (3).png"}));
    std::optional<RgbImage> first = png.Read(tmp.File("Game/same.png"));
    std::optional<RgbImage> third = png.Read(tmp.File("Game/same (3).png"));
    ASSERT_TRUE(first && third);
    EXPECT_EQ(first->width, 2) << "the first picture was not overwritten";
    // The third save, with k at 2, is 4 pixels wide and belongs in "same (3).png".
    EXPECT_EQ(third->width, 4);
}

// The browser's page thread cannot wait for the worker in a replay's frame: with writes on the caller, a
// picture and a look are stored, on the caller's own thread, by the time the call returns; the answers still
// come through the queue, in order.
TEST(DesktopGallery, WritesOnTheCallerAreStoredWhenTheCallReturns) {
    TempFolder tmp;
    SdlPng png;
    MainThreadQueue queue;
    std::vector<bool> answers;
    std::vector<std::thread::id> writers;
    DesktopGallery gallery(tmp.path, png, queue);
    gallery.SetFrameSynced(true);
    gallery.SetWritesOnCaller(true);
    // Records which thread reaches the write step. Returning false lets the write go on.
    gallery.SetFaultHook([&writers](WriteStep step) {
        if (step == WriteStep::Write) writers.push_back(std::this_thread::get_id());
        return false;
    });
    gallery.SaveImage(Gradient(3, 2), "Pictures/Game", "shot.png", [&answers](bool ok) { answers.push_back(ok); });
    // No WaitIdle comes before this check: the file has to be there already.
    EXPECT_EQ(tmp.Entries("Game"), std::set<std::string>{"shot.png"});
    RgbaImage look;
    look.width = 2;
    look.height = 2;
    look.pixels.assign(2 * 2 * 4, 200);
    // One look makes two files from the same base name, the picture and its JSON text, but gives a
    // single answer.
    gallery.SaveLook(look, "{}", "Pictures/Game", "look", [&answers](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(tmp.Entries("Game"), (std::set<std::string>{"shot.png", "look.png", "look.json"}));
    EXPECT_TRUE(answers.empty()) << "answers wait for the queue";
    queue.Drain();
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    // Without this the loop below would pass on an empty list, having checked nothing.
    ASSERT_FALSE(writers.empty());
    for (const std::thread::id id : writers) EXPECT_EQ(id, std::this_thread::get_id());
}

}  // namespace
}  // namespace rt::desktop
