// Drawing through the frame's list: cut sprites land where their full pictures did, the still cache
// draws what drawing everything draws, and pictures decoded ahead are only uploaded.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <tuple>

#include <unistd.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlResources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widgets.h"

namespace {

namespace fs = std::filesystem;

// A 100 x 50 picture, clear but for a soft-edged blob at (30..49, 20..29); cut, it is that 20 x 10
// rectangle with one clear pixel around it.
constexpr int FullW = 100, FullH = 50, CutX = 29, CutY = 19, CutW = 22, CutH = 12;

// Coordinates are those of the full picture: pixel (x, y) of the surface stands for (x + ox, y +
// oy). With the cut's offset (29, 19) the blob's first pixel (30, 20) lands at (1, 1), which
// leaves the clear border. Colours come from the full coordinates too, so the cut and the whole
// picture hold the same bytes for the same spot. The caller owns the surface and normally hands it
// to Save.
SDL_Surface* Blob(int w, int h, int ox, int oy, Uint8 red) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int fx = x + ox, fy = y + oy;
            if (fx < 30 || fx >= 50 || fy < 20 || fy >= 30) continue;
            // The outermost ring of the blob is half clear, so blending and edge sampling take
            // part in the comparisons, not only solid pixels.
            const Uint8 a = static_cast<Uint8>(fx == 30 || fx == 49 || fy == 20 || fy == 29 ? 120 : 255);
            // Rows are stepped by pitch, not by w * 4, because SDL may pad them. RGBA32 fixes the
            // byte order as red, green, blue, alpha on either endianness.
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = red;
            // A gradient makes a shifted or mirrored draw show up as a difference. The largest
            // values still fit a byte: 49 * 5 = 245 here and 29 * 8 = 232 for blue.
            p[1] = static_cast<Uint8>(fx * 5);
            p[2] = static_cast<Uint8>(fy * 8);
            p[3] = a;
        }
    return s;
}

// Takes the surface over and frees it once written, so a caller can pass Blob(...) straight in and
// must not use the surface afterwards. It returns void because ASSERT_EQ leaves the function with
// a plain return.
void Save(SDL_Surface* s, const fs::path& file) {
    fs::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// Replaces whatever the file held. Binary mode keeps the bytes as given, which the cut-off PNG
// needs, and the temporary stream is closed at the end of its statement, so the file is complete
// on return.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// One entry gives the cut's x and y, its width and height, then the full width and height. For the
// blob that is [29, 19, 22, 12, 100, 50]; w and h have to match the stored file for the entry to
// count.
std::string Manifest(const std::string& path, int w, int h) {
    return "{\"version\": 1, \"sprites\": {\"" + path + "\": [" + std::to_string(CutX) + ", " + std::to_string(CutY) +
           ", " + std::to_string(w) + ", " + std::to_string(h) + ", " + std::to_string(FullW) + ", " +
           std::to_string(FullH) + "]}}";
}

// Counts captured lines by how they begin, so a short start such as "missing sprite" takes in any
// path, while one with the quoted path counts that sprite alone. It reads the capture that SetUp
// began and leaves it running.
int Logged(const std::string& start) {
    int n = 0;
    for (const auto& e : rt::Log::Captured())
        if (e.line.compare(0, start.size(), start) == 0) ++n;
    return n;
}

// Averages over colour bytes, not pixels, so a few stray edge pixels hardly move it. Pictures of
// different or no size give 1e9, which fails any upper limit instead of passing as equal.
double MeanDifference(const rt::RgbImage& a, const rt::RgbImage& b) {
    if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 1e9;
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
    return sum / static_cast<double>(a.pixels.size());
}

// The worst single byte, for draws that must agree everywhere. Two bytes differ by 255 at most, so
// 256 for a size mismatch is beyond any real result.
int LargestDifference(const rt::RgbImage& a, const rt::RgbImage& b) {
    if (a.pixels.size() != b.pixels.size()) return 256;
    int most = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) most = std::max(most, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
    return most;
}

// Gives a test its own folder of resources and a headless engine over it. A test writes its extra
// files first and then calls Start, since the manifests are read by the time Start returns. To
// start a second time, reset the engine and then the backend.
class SdlDrawing : public ::testing::Test {
protected:
    // The driver variables have to be set before Start creates the backend, because SDL reads them
    // when its subsystems are initialised.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        rt::Log::SetEcho(false);
        rt::Log::StartCapture();
        rt::RegisterWidgetTypes();
        // Process id and test name together keep tests that run side by side out of each other's
        // files.
        root = fs::temp_directory_path() / ("dressup-drawing-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a folder left by an interrupted run could still be
        // there.
        fs::remove_all(root);
        // The base root: "blob" cut with its entry, "whole" the same picture uncut.
        Save(Blob(CutW, CutH, CutX, CutY, 200), root / "base/Sprites/blob.png");
        Save(Blob(FullW, FullH, 0, 0, 200), root / "base/Sprites/whole.png");
        Write(root / "base/Sprites/trims.json", Manifest("Sprites/blob", CutW, CutH));
    }
    // The engine goes first because it was built on a raw pointer to the backend. The files go
    // once neither is left to read them, and echo is turned back on for whatever runs next in the
    // process.
    void TearDown() override {
        engine.reset();
        backend.reset();
        fs::remove_all(root);
        rt::Log::StopCapture();
        rt::Log::SetEcho(true);
    }
    // Roots are named relative to the test's folder and keep their order, which decides whose file
    // is found first. The list and the options are taken by value, so they can be altered here
    // without touching the caller's copies.
    void Start(std::vector<std::string> roots, rt::SdlOptions so = {}, bool deterministic = true) {
        so.headless = true;
        for (auto& r : roots) r = (root / r).string();
        so.resourceRoots = roots;
        std::string error;
        backend = rt::SdlBackend::Create(so, error);
        ASSERT_NE(backend, nullptr) << error;
        rt::EngineOptions eo;
        eo.deterministic = deterministic;
        // Without pacing the frames run as fast as they can, so tests of many frames stay short.
        eo.pace = false;
        eo.contentRoots = {(root / "content").string()};
        engine = std::make_unique<rt::Engine>(eo, backend.get());
    }
    // Adds an object with one Image showing the sprite. Pictures made later are drawn over earlier
    // ones, so the order of calls in a test is its stacking order. The pointer returned belongs to
    // the object and is good only until that object is destroyed.
    rt::Image* Picture(const std::string& name, rt::Vec2 at, rt::Vec2 size, float degrees, const std::string& sprite) {
        rt::GameObject* o = engine->CreateObject(name);
        o->SetPosition({at.x, at.y, 0});
        o->SetSize(size);
        o->SetLocalRotation(degrees);
        auto* image = o->AddComponent<rt::Image>();
        image->SetSprite(engine->GetResources().LoadSprite(sprite));
        return image;
    }
    // The cast holds because the engine is only ever built on an SdlBackend here. The tests need
    // the SDL type for its decode and upload counters.
    rt::SdlResources& Resources() { return static_cast<rt::SdlResources&>(engine->GetResources()); }

    fs::path root;
    std::unique_ptr<rt::SdlBackend> backend;
    // Declared after the backend so that, even without TearDown, it would be destroyed before it.
    std::unique_ptr<rt::Engine> engine;
};

TEST_F(SdlDrawing, ACutSpriteKeepsItsFullSizeAndDrawsWhereItsWholePictureDraws) {
    Start({"base"});
    const rt::Sprite cut = engine->GetResources().LoadSprite("Sprites/blob");
    ASSERT_TRUE(cut);
    // The stored file is only 22 x 12; layout must still see 100 x 50, or a cut picture would
    // change size on screen.
    EXPECT_EQ(cut.Width(), FullW);
    EXPECT_EQ(cut.Height(), FullH);
    // Scaled, stretched and turned: the place of the cut follows the whole picture in each.
    struct Case {
        rt::Vec2 size;
        float degrees;
    };
    // In the 300 x 150 case the scale is 3, so the cut has to be drawn 87 across and 57 down from
    // the picture's corner, 66 x 36 in size. The 170 x 260 case scales by 1.7 and 5.2, which
    // catches the two axes being mixed up, and the last one needs the cut turned about the full
    // picture's pivot, not its own.
    for (const Case c : {Case{{100, 50}, 0}, Case{{300, 150}, 0}, Case{{170, 260}, 0}, Case{{250, 125}, 35}}) {
        rt::Image* image = Picture("P", {500, 300}, c.size, c.degrees, "Sprites/blob");
        engine->Frame();
        const rt::RgbImage withCut = backend->CaptureScreen();
        // Only the sprite is exchanged on the same object, so place, size and angle cannot differ
        // between the two captures.
        image->SetSprite(engine->GetResources().LoadSprite("Sprites/whole"));
        engine->Frame();
        const rt::RgbImage whole = backend->CaptureScreen();
        // The software renderer places a stretched draw on whole pixels, so the cut may land a pixel off
        // at its edges there; the accelerated one samples the same points.
        if (backend->RendererName() != "software") {
            EXPECT_LE(LargestDifference(withCut, whole), 2) << c.size.x << "x" << c.size.y << " at " << c.degrees;
        }
        EXPECT_LE(MeanDifference(withCut, whole), 0.1) << c.size.x << "x" << c.size.y << " at " << c.degrees;
        // Compared with black as well, since two empty screens would agree perfectly and prove
        // nothing.
        EXPECT_GT(MeanDifference(whole, rt::RgbImage{whole.width, whole.height,
                                                     std::vector<unsigned char>(whole.pixels.size(), 0)}),
                  0.01)
            << "the blob is on screen";
        // The picture is removed and a frame run before the next case, so that one is captured
        // alone.
        image->Object().Destroy();
        engine->Frame();
    }
}

TEST_F(SdlDrawing, APictureWithoutAMatchingEntryDrawsAsStored) {
    // A content pack's own picture (its root has no manifest) and a hand-replaced file of the wrong size.
    Save(Blob(FullW, FullH, 0, 0, 40), root / "pack/Sprites/blob.png");
    // This file is 60 x 30 while its entry below says 22 x 12. Applying the entry would put the
    // picture in the wrong place, so the entry has to be passed over.
    Save(Blob(60, 30, 0, 0, 40), root / "base/Sprites/other.png");
    Write(root / "base/Sprites/trims.json",
          "{\"sprites\": {\"Sprites/blob\": [29, 19, 22, 12, 100, 50], \"Sprites/other\": [29, 19, 22, 12, 100, 50]}}");
    // With "pack" first its blob is found before the one in "base". The entry for the same path in
    // the base manifest must not be applied to it: entries belong to the root they were read from.
    Start({"pack", "base"});
    for (const auto& [path, w, h] : {std::tuple{"Sprites/blob", FullW, FullH}, std::tuple{"Sprites/other", 60, 30}}) {
        const rt::Sprite s = engine->GetResources().LoadSprite(path);
        ASSERT_TRUE(s) << path;
        EXPECT_EQ(s.Width(), w) << path;
        EXPECT_EQ(s.Height(), h) << path;
        auto* t = dynamic_cast<rt::SdlTexture*>(s.Texture().get());
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(t->IsCut()) << path;
    }
}

TEST_F(SdlDrawing, ADamagedManifestIsLoggedOnceAndItsRootDrawsAsStored) {
    Write(root / "base/Sprites/trims.json", "{\"sprites\": [1, 2");
    Start({"base"});
    // Checked before any sprite is loaded, so the line comes from starting up, and the sprite load
    // below is not what triggers it.
    EXPECT_EQ(Logged("sprite cuts"), 1);
    const rt::Sprite s = engine->GetResources().LoadSprite("Sprites/blob");
    ASSERT_TRUE(s);
    // With no usable entry the small file counts as the whole picture: 22 wide, not 100.
    EXPECT_EQ(s.Width(), CutW);
}

TEST_F(SdlDrawing, UncutLoadingLaysACutSpriteBackIntoItsFullPicture) {
    rt::SdlOptions so;
    // The files and the manifest stay the same; only the loader changes. It has to put the 22 x 12
    // pixels at (29, 19) of a clear 100 x 50 picture, so the texture is no longer a cut but keeps
    // the full size.
    so.cutSprites = false;
    Start({"base"}, so);
    const rt::Sprite s = engine->GetResources().LoadSprite("Sprites/blob");
    auto* t = dynamic_cast<rt::SdlTexture*>(s.Texture().get());
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->IsCut());
    EXPECT_EQ(s.Width(), FullW);
    rt::Image* image = Picture("P", {400, 300}, {300, 150}, 0, "Sprites/blob");
    engine->Frame();
    const rt::RgbImage uncut = backend->CaptureScreen();
    image->SetSprite(engine->GetResources().LoadSprite("Sprites/whole"));
    engine->Frame();
    EXPECT_LE(LargestDifference(uncut, backend->CaptureScreen()), 1);
}

TEST_F(SdlDrawing, TheStillCacheShowsWhatDrawingEverythingShows) {
    // The same changing scene drawn with and without the cache: every frame's window is the same.
    std::vector<rt::RgbImage> frames[2];
    // The plain run comes first and fills frames[0], the reference for the cached run.
    for (int cached = 0; cached < 2; ++cached) {
        rt::SdlOptions so;
        so.cacheStill = cached == 1;
        // Drawn again at every chance, so each change reaches the cache.
        so.cacheSettleFrames = 1;
        Start({"base"}, so);
        // The pictures are 120 apart and 300 wide, so neighbours overlap and their order matters
        // when the cache is drawn again.
        for (int i = 0; i < 6; ++i) Picture("Still" + std::to_string(i), {200.f + 120 * i, 400}, {300, 150}, 0, "Sprites/whole");
        rt::Image* moving = Picture("Moving", {300, 300}, {200, 100}, 0, "Sprites/blob");
        rt::Image* blinking = Picture("Blinking", {900, 200}, {200, 100}, 0, "Sprites/blob");
        for (int f = 0; f < 12; ++f) {
            // The picture steps through x = 300, 325, 350, 375 and jumps back, so it differs from
            // the frame before in every frame and has no place in a still layer.
            moving->Object().SetPosition({300.f + 25 * static_cast<float>(f % 4), 300, 0});
            // Off in frames 2 and 7 only. In frame 7 this falls together with Still1 going away,
            // so two changes reach the cache at once.
            blinking->SetEnabled(f % 5 != 2);
            // Something under the moving picture changes now and then: the cache is redrawn.
            if (f == 7) engine->Find("Still1")->SetActive(false);
            engine->Frame();
            frames[cached].push_back(backend->CaptureWindow());
        }
        if (cached == 1) {
            EXPECT_GT(backend->CachedDraws(), 0u) << "the cache served the still start";
        }
        // The engine must be gone before its backend, and both before the next Start replaces
        // them.
        engine.reset();
        backend.reset();
    }
    for (std::size_t f = 0; f < frames[0].size(); ++f)
        EXPECT_LE(LargestDifference(frames[0][f], frames[1][f]), 1) << "frame " << f;
}

TEST_F(SdlDrawing, TheCacheDrawnAgainOnlyWhereItChangedShowsWhatDrawingEverythingShows) {
    // An opaque background, still pictures, one moving every frame and one every other frame; on the way a
    // still picture goes, one under others moves once, and one comes on top. Drawn plainly (blended, no
    // cache) and through the cache: every frame's window is the same, the cache served most frames, and
    // it was drawn again only in part after the small changes.
    SDL_Surface* ground = SDL_CreateRGBSurfaceWithFormat(0, 64, 36, 32, SDL_PIXELFORMAT_RGBA32);
    // Alpha 255 throughout makes the background an opaque picture, which the unblended path needs.
    SDL_FillRect(ground, nullptr, SDL_MapRGBA(ground->format, 40, 90, 160, 255));
    // The stripe keeps the background from being one flat colour, so a part redrawn in the wrong
    // place shows. Stretched from 64 x 36 to 1280 x 720, a pixel becomes 20 x 20 and the stripe
    // covers 120 rows starting 200 down, level with the moving pictures.
    SDL_Rect stripe{0, 10, 64, 6};
    SDL_FillRect(ground, &stripe, SDL_MapRGBA(ground->format, 220, 180, 60, 255));
    Save(ground, root / "base/Sprites/ground.png");
    struct Run {
        std::vector<rt::RgbImage> frames;
        // Counts of frames, not of draws: those in which the cache supplied something, those in
        // which it was drawn again, and those in which that took less than half of it.
        int served = 0, rebuilt = 0, partial = 0;
    };
    // Plays the same 60 frames under the given settings and shuts everything down again, so the
    // runs share nothing but the files. The flag switches the cache and unblended drawing
    // together, so one comparison covers both.
    auto play = [&](bool cached, int settle) {
        Run run;
        rt::SdlOptions so;
        so.cacheStill = cached;
        so.opaqueUnblended = cached;
        so.cacheSettleFrames = settle;
        Start({"base"}, so);
        Picture("Ground", {640, 360}, {1280, 720}, 0, "Sprites/ground");
        for (int i = 0; i < 6; ++i)
            Picture("Still" + std::to_string(i), {200.f + 150 * i, 450}, {300, 150}, i == 4 ? 20.f : 0.f, "Sprites/whole");
        rt::Image* moving = Picture("Moving", {300, 250}, {200, 100}, 0, "Sprites/blob");
        rt::Image* pausing = Picture("Pausing", {900, 200}, {200, 100}, 0, "Sprites/blob");
        for (int f = 0; f < 60; ++f) {
            moving->Object().SetPosition({300.f + 25 * static_cast<float>(f % 4), 250, 0});
            // Whole-number division makes it move every other frame: 900 in frames 0 and 1, 910 in
            // 2 and 3, up to 990 in 18 and 19. After that it stays still.
            if (f < 20) pausing->Object().SetPosition({900.f + 10 * static_cast<float>(f / 2), 200, 0});
            // The three changes are spaced well apart, so the cache can settle after one before
            // the next and their partial redraws can be told apart.
            if (f == 12) engine->Find("Still1")->SetActive(false);
            if (f == 30) engine->Find("Still3")->SetPosition({660, 470, 0});
            if (f == 44) Picture("OnTop", {1000, 600}, {160, 80}, 0, "Sprites/whole");
            engine->Frame();
            run.frames.push_back(backend->CaptureWindow());
            run.served += backend->CachedDraws() > 0;
            run.rebuilt += backend->CacheRebuilt();
            run.partial += backend->CacheRebuilt() && backend->CacheRebuiltShare() < 0.5;
        }
        engine.reset();
        backend.reset();
        return run;
    };
    // The cached run waits 6 frames before it counts things as settled, the eager one a single
    // frame. Both must look like the plain run; they may differ only in how often the cache is
    // drawn again.
    const Run plain = play(false, 6), cached = play(true, 6), eager = play(true, 1);
    for (const Run* run : {&cached, &eager})
        for (std::size_t f = 0; f < plain.frames.size(); ++f)
            ASSERT_LE(LargestDifference(plain.frames[f], run->frames[f]), 1) << "frame " << f << (run == &eager ? " (eager)" : "");
    // Confirms that the reference really was drawn without the cache.
    EXPECT_EQ(plain.served, 0);
    EXPECT_GT(cached.served, 30);
    EXPECT_GE(cached.partial, 1) << "the moved picture and the one on top are drawn again in part";
    // In the first 20 frames the pausing picture rests for one frame at a time. That is enough to
    // draw it into the layer when settling takes 1 frame, and to throw it out again at its next
    // step, but not when it takes 6.
    EXPECT_LT(cached.rebuilt, eager.rebuilt) << "a picture pausing for a frame is no reason to draw the layer again";
}

TEST_F(SdlDrawing, WhatAnOpaquePanelCoversIsNotDrawnAndItsMovingPartsLeaveTheCacheServing) {
    // A screen with a moving picture, and over it a panel that paints the whole canvas with an opaque
    // picture, a still picture on the panel: drawn plainly and through the cache, every frame is the same,
    // and the cache serves the panel though the picture beneath it moves.
    SDL_Surface* panel = SDL_CreateRGBSurfaceWithFormat(0, 64, 36, 32, SDL_PIXELFORMAT_RGBA32);
    // Opaque in every pixel: a single clear one would let the pictures beneath show, and they
    // could not be skipped.
    SDL_FillRect(panel, nullptr, SDL_MapRGBA(panel->format, 90, 40, 120, 255));
    Save(panel, root / "base/Sprites/panel.png");
    std::vector<rt::RgbImage> frames[2];
    for (int cached = 0; cached < 2; ++cached) {
        rt::SdlOptions so;
        so.cacheStill = cached == 1;
        so.opaqueUnblended = cached == 1;
        Start({"base"}, so);
        Picture("Under", {400, 300}, {300, 150}, 0, "Sprites/whole");
        rt::Image* moving = Picture("Moving", {300, 250}, {200, 100}, 0, "Sprites/blob");
        Picture("Panel", {640, 360}, {1280, 720}, 0, "Sprites/panel");
        for (int i = 0; i < 3; ++i) Picture("OnPanel" + std::to_string(i), {300.f + 300 * i, 400}, {300, 150}, 0, "Sprites/whole");
        // Overwritten in each frame, so the check below sees the last of the 24, long after the
        // cache has settled.
        std::size_t served = 0;
        for (int f = 0; f < 24; ++f) {
            moving->Object().SetPosition({300.f + 25 * static_cast<float>(f % 4), 250, 0});
            engine->Frame();
            frames[cached].push_back(backend->CaptureWindow());
            served = backend->CachedDraws();
        }
        // Six are Under, Moving, Panel and the three on the panel. Covered pictures are skipped
        // when drawing but stay in the list.
        EXPECT_EQ(backend->FrameDraws().size(), 6u) << "the frame's list still names every draw it asked for";
        if (cached == 1) {
            // Under and Moving are not among the four. Moving still changes in that last frame, so
            // if it counted as a change the cache could not serve the panel.
            EXPECT_EQ(served, 4u) << "the panel and the pictures on it";
        }
        engine.reset();
        backend.reset();
    }
    for (std::size_t f = 0; f < frames[0].size(); ++f)
        EXPECT_LE(LargestDifference(frames[0][f], frames[1][f]), 1) << "frame " << f;
}

TEST_F(SdlDrawing, PicturesDecodedAheadAreOnlyUploadedAndBadOnesStillLogTheirLine) {
    // Begins like a PNG signature but holds no picture, so the file is found and fails only in
    // decoding, a different case from a missing file.
    Write(root / "base/Sprites/damaged.png", "\x89PNG not really");
    Start({"base"});
    // Decodes away from the test's thread, as a worker would. The join makes sure the results are
    // there before anything is counted.
    std::thread other([&] { engine->GetResources().Predecode({"Sprites/blob", "Sprites/missing", "Sprites/damaged"}); });
    other.join();
    EXPECT_EQ(Logged("missing sprite"), 0) << "the worker logs nothing";
    EXPECT_TRUE(engine->GetResources().LoadSprite("Sprites/blob"));
    EXPECT_FALSE(engine->GetResources().LoadSprite("Sprites/missing"));
    EXPECT_FALSE(engine->GetResources().LoadSprite("Sprites/damaged"));
    // The first look-up used up the result decoded ahead, so this one has to try the file itself.
    // That is the one inline decode counted below, and it must not log the path a second time.
    EXPECT_FALSE(engine->GetResources().LoadSprite("Sprites/missing"));
    // Failures count as well: blob, missing and damaged were each answered from what had been
    // decoded ahead, so a bad file is not tried again on the main thread.
    EXPECT_EQ(Resources().PredecodedHits(), 3u);
    EXPECT_EQ(Resources().InlineDecodes(), 1u) << "the second missing look-up finds it again";
    EXPECT_EQ(Logged("missing sprite \"Sprites/missing\""), 1);
    EXPECT_EQ(Logged("unreadable sprite \"Sprites/damaged\""), 1);
}

TEST_F(SdlDrawing, ASceneLoadDecodesItsPicturesOnTheWorkerBeforeTheSwap) {
    Write(root / "content/scenes/Pics.json",
          "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Image\", \"sprite\": \"Sprites/blob\"}]},"
          " {\"name\": \"R\", \"repeat\": 2, \"components\": [{\"type\": \"Image\", \"sprite\": \"Sprites/p${i}\"}]}]}");
    Save(Blob(FullW, FullH, 0, 0, 90), root / "base/Sprites/p0.png");
    Save(Blob(FullW, FullH, 0, 0, 90), root / "base/Sprites/p1.png");
    Start({"base"});
    // The scene names three pictures: blob, and p0 and p1 from the object repeated twice with its
    // number put in for ${i}.
    engine->Scenes().SetBuildList({"Pics"});
    ASSERT_TRUE(engine->Scenes().LoadScene("Pics"));
    engine->Frame();  // deterministic: swapped at the end of this frame, after the decodes
    EXPECT_EQ(engine->Scenes().CurrentName(), "Pics");
    // Decoded on the worker; made textures at the end of the frame or by the swap itself, whichever came first.
    EXPECT_EQ(Resources().PredecodedHits() + Resources().UploadedAhead(), 3u);
    // Zero means that no picture was left for the main thread to decode during the swap.
    EXPECT_EQ(Resources().InlineDecodes(), 0u);
    ASSERT_NE(engine->Find("R"), nullptr);
}

TEST_F(SdlDrawing, ASceneBuiltAtOnceMakesItsTexturesWhenFirstDrawnAndAnUndecodableOneDrawsNothing) {
    // A header that promises a 100 x 50 picture, and no pixels after it.
    {
        std::ifstream whole(root / "base/Sprites/whole.png", std::ios::binary);
        // A PNG starts with 8 signature bytes and a 25-byte header chunk, 33 in all. That is just
        // enough to learn the size, while decoding has nothing to work on. The block closes the
        // stream when it ends.
        std::string bytes(33, '\0');
        whole.read(bytes.data(), 33);
        Write(root / "base/Sprites/broken.png", bytes);
    }
    Save(Blob(FullW, FullH, 0, 0, 90), root / "base/Sprites/hidden.png");
    Write(root / "content/scenes/Now.json",
          "{\"objects\": [{\"name\": \"A\", \"position\": [400, 300], \"size\": [300, 150],"
          " \"components\": [{\"type\": \"Image\", \"sprite\": \"Sprites/blob\"}]},"
          " {\"name\": \"H\", \"active\": false, \"components\": [{\"type\": \"Image\", \"sprite\": \"Sprites/hidden\"}]},"
          " {\"name\": \"B\", \"position\": [800, 300], \"size\": [100, 50],"
          " \"components\": [{\"type\": \"Image\", \"sprite\": \"Sprites/broken\"}]}]}");
    Start({"base"});
    // Builds the scene right here, without waiting for decodes or for the end of a frame, so
    // sprites can exist before their textures do.
    engine->Scenes().LoadNow("Now");
    const rt::Sprite blob = engine->GetResources().LoadSprite("Sprites/blob");
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob.Width(), FullW) << "the full size, known from the cut list before any pixel";
    engine->Frame();
    const rt::RgbImage first = backend->CaptureScreen();
    // Told at load when the decoding thread was there first, else when first drawn: once either way.
    EXPECT_EQ(Logged("unreadable sprite \"Sprites/broken\""), 1);
    // The broken picture must be left out of the list altogether, not entered with a null texture.
    for (const rt::SdlDrawCall& c : backend->FrameDraws()) EXPECT_NE(c.texture, nullptr) << "no draw without its picture";
    // The hidden picture is made when the decoding thread has it, or when asked for at the latest.
    auto* hidden = dynamic_cast<rt::SdlTexture*>(engine->GetResources().LoadSprite("Sprites/hidden").Texture().get());
    ASSERT_NE(hidden, nullptr);
    EXPECT_NE(hidden->Get(), nullptr);
    // Built again, every picture is a texture already: the same frame.
    engine->Scenes().LoadNow("Now");
    engine->Frame();
    // No tolerance here: the same textures drawn by the same renderer have to give the same bytes,
    // so a picture that was late in the first frame would show.
    EXPECT_EQ(LargestDifference(first, backend->CaptureScreen()), 0);
    // Counts any path, so building the scene again must not report the broken picture anew.
    EXPECT_EQ(Logged("unreadable sprite"), 1);
}

TEST_F(SdlDrawing, InRealTimeASceneSwapsOnlyOnceItsPicturesAndTheHintedOnesAreTextures) {
    Write(root / "content/scenes/Pics.json",
          "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Image\", \"sprite\": \"Sprites/blob\"}]},"
          " {\"name\": \"R\", \"repeat\": 2, \"components\": [{\"type\": \"Image\", \"sprite\": \"Sprites/p${i}\"}]}]}");
    Save(Blob(FullW, FullH, 0, 0, 90), root / "base/Sprites/p0.png");
    Save(Blob(FullW, FullH, 0, 0, 90), root / "base/Sprites/p1.png");
    Save(Blob(FullW, FullH, 0, 0, 90), root / "base/Sprites/shownByScript.png");
    // The scene file does not name this picture, so the hint is the only way the loader can learn
    // of it before the swap.
    rt::SceneManager::HintPictures("Pics", [] { return std::vector<std::string>{"Sprites/shownByScript"}; });
    Start({"base"}, {}, false);
    engine->Scenes().SetBuildList({"Pics"});
    ASSERT_TRUE(engine->Scenes().LoadScene("Pics"));
    int frames = 0;
    std::size_t madeInSwap = 0;
    // The cap turns a load that never ends into a failed check of the scene's name instead of a
    // hang; with the 2 ms sleeps it allows at least a second.
    for (; engine->Scenes().Loading() && frames < 500; ++frames) {
        const std::size_t made = Resources().UploadedAhead();
        engine->Frame();
        // Holds the figure of the latest frame only. The loop ends with the frame that swaps, so
        // what remains is the number of textures made in that one.
        madeInSwap = Resources().UploadedAhead() - made;
        // Gives the decoding thread time to work, since unpaced frames could use up the cap before
        // it finishes.
        if (engine->Scenes().Loading()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Hints belong to the class, not to this engine, so they would reach later tests. Cleared
    // before the ASSERT below, which could otherwise leave the test with the hint in place.
    rt::SceneManager::HintPictures("Pics", nullptr);
    ASSERT_EQ(engine->Scenes().CurrentName(), "Pics");
    EXPECT_GE(frames, 3) << "the frame after the decodes finish still waits for their uploads, and the swap for a frame of its own";
    EXPECT_EQ(madeInSwap, 0u) << "the frame that builds the scene makes no texture";
    EXPECT_EQ(Resources().UploadedAhead(), 4u) << "the scene's three pictures and the hinted one";
    EXPECT_EQ(Resources().PredecodedHits() + Resources().InlineDecodes(), 0u) << "the swap frame made no texture";
    EXPECT_TRUE(engine->GetResources().LoadSprite("Sprites/shownByScript"));
    // Loading the hinted sprite finds the texture made ahead and decodes nothing.
    EXPECT_EQ(Resources().InlineDecodes(), 0u);
}

TEST_F(SdlDrawing, UploadsAheadKeepToTheirBudget) {
    Save(Blob(FullW, FullH, 0, 0, 90), root / "base/Sprites/p0.png");
    Save(Blob(FullW, FullH, 0, 0, 90), root / "base/Sprites/p1.png");
    Start({"base"});
    // Called on this thread, so all three are decoded when it returns and the counts below do not
    // depend on timing.
    engine->GetResources().Predecode({"Sprites/blob", "Sprites/p0", "Sprites/p1"});
    EXPECT_EQ(engine->GetResources().UploadAhead(0), 3u) << "all three still wait";
    EXPECT_EQ(Resources().UploadedAhead(), 0u) << "a frame with no time left makes none";
    // UploadAhead returns how many are still waiting. A budget too small for even one upload still
    // makes one, 3 down to 2, so a load goes on however short the time left in its frames.
    EXPECT_EQ(engine->GetResources().UploadAhead(1e-9), 2u);
    EXPECT_EQ(Resources().UploadedAhead(), 1u) << "any time at all makes one";
    EXPECT_EQ(engine->GetResources().UploadAhead(1.0), 0u);
    EXPECT_EQ(Resources().UploadedAhead(), 3u);
    EXPECT_EQ(Resources().InlineDecodes(), 0u);
}

}  // namespace
