/*
 * Checks content on disk against the names and sizes the game asks for: sprites, sounds and the
 * privacy policy texts. Image tests build a path, mostly with the same helpers and Wardrobe tables
 * the game code offers, and hand it to ExpectPng, which loads the picture and checks its size and
 * that something in it is visible. Sounds go through a small WAV chunk reader, and the policy
 * texts are searched for their link tags. The tests share no state and can run in any order.
 */
#include "ContentFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace content_test;

namespace {

// The ASSERT on the surface leaves this helper only, not the calling test, so one missing sprite
// is reported and the caller's loop goes on to the next. It also keeps the size reads away from an
// empty surface. The path is passed without its extension.
void ExpectPng(const std::string& path, int width, int height) {
    SCOPED_TRACE(path);
    Surface s = LoadPng(path);
    ASSERT_TRUE(s) << "missing or unreadable " << GenFile(path, ".png");
    EXPECT_EQ(cairo_image_surface_get_width(s.get()), width);
    EXPECT_EQ(cairo_image_surface_get_height(s.get()), height);
    EXPECT_FALSE(AlphaBox(s.get()).Empty()) << "sprite is fully transparent";
}

TEST(GeneratedContent, EveryLayerAndButtonTheGameBuildsExists) {
    // Characters count from 0, while categories and items count from 1, as their numbers appear in
    // the file names.
    for (int character = 0; character < StyleCount; ++character)
        for (int category = 1; category <= CategoryCount; ++category)
            for (int item = 1; item <= ItemCount; ++item) {
                ExpectPng(LayerPath(character, category, item), 400, 800);
                ExpectPng(ButtonPath(character, category, item), 160, 160);
            }
}

TEST(GeneratedContent, PathsMatchTheGamesExamples) {
    // Character 1 gives L2 because folder numbers are one higher than the index; category 2 gives
    // rochie and item 4 ends the name.
    EXPECT_EQ(LayerPath(1, 2, 4), "Sprites/DRESSUP/L2-classy/E-L2-rochie4");
    EXPECT_EQ(LayerPath(3, 1, 12), "Sprites/DRESSUP/L4-retro/E-L4-coafura12");
    EXPECT_EQ(ButtonPath(2, 4, 3), "Sprites/PREZENTARE ELEMENTE/L3-Btn-Rock/B-L3-fusta3");
    // This path is written out by hand, so the file on disk is checked without any help from
    // ButtonPath.
    EXPECT_TRUE(std::filesystem::exists(GenFile("Sprites/PREZENTARE ELEMENTE/L4-Btn-Retro/B-L4-poseta5", ".png")));
}

// Tests both edges of the item range: 13 lies past the last item and 0 before the first. The hair
// used when nothing is chosen has its own name, coafura0 without the E-L prefix, so it does not
// clash with item 0 here.
TEST(GeneratedContent, NoItemBeyondTwelveIsPretended) {
    EXPECT_FALSE(std::filesystem::exists(GenFile(LayerPath(0, 1, 13), ".png")));
    EXPECT_FALSE(std::filesystem::exists(GenFile(LayerPath(0, 1, 0), ".png")));
}

TEST(GeneratedContent, EmptySlotSpritesAndDollFrames) {
    for (const char* p : {"Sprites/DRESSUP/coafura0", "Sprites/DRESSUP/E-L1-pantofi0", "Sprites/DRESSUP/body",
                          "Sprites/DRESSUP/eyes-half", "Sprites/DRESSUP/eyes-closed", "Sprites/DRESSUP/eyes-wink"})
        ExpectPng(p, 400, 800);
}

// A girl with no hair chosen wears the hair of her wheel doll and portrait: the same picture as that item.
TEST(GeneratedContent, EachGirlsOwnHairIsHerWheelHair) {
    // Item number of the hair for each style, in style order. Style 3 has 12, so its coafura0 must
    // equal Sprites/DRESSUP/L4-retro/E-L4-coafura12.
    const int wheelHair[StyleCount] = {1, 5, 1, 12};
    for (int style = 0; style < StyleCount; ++style) {
        const std::string own = Wardrobe::LayerRoot + LayerFolder(style) + "/coafura0";
        SCOPED_TRACE(own);
        ExpectPng(own, 400, 800);
        std::ifstream a(GenFile(own, ".png"), std::ios::binary), b(GenFile(LayerPath(style, 1, wheelHair[style]), ".png"), std::ios::binary);
        const std::string ab((std::istreambuf_iterator<char>(a)), {}), bb((std::istreambuf_iterator<char>(b)), {});
        // Two files that cannot be read would both give empty strings and compare equal, so the
        // comparison below needs this check.
        EXPECT_FALSE(ab.empty());
        EXPECT_EQ(ab, bb);
    }
}

TEST(GeneratedContent, InterfaceSprites) {
    struct Want { std::string path; int w, h; };
    // The fixed names come first; the loops below add those derived from styles, girls, hair
    // numbers, categories and buttons. Checking starts once the list is complete.
    std::vector<Want> want = {
        {"Sprites/Wheel/character-wheel", 600, 600}, {"Sprites/Wheel/character-wheel-rim", 600, 600},
        {"Sprites/Wheel/pointer", 80, 100},          {"Sprites/Wheel/item-wheel", 500, 500},
        {"Sprites/Wheel/item-pointer", 60, 80},      {"Sprites/FX/sparkle", 32, 32},
        {"Sprites/FX/heart", 32, 32},                {"Sprites/FX/star", 32, 32},
        {"Sprites/FX/flash", 64, 64},                {"Sprites/UI/banner-backdrop", 64, 16},
        {"Sprites/UI/white", 8, 8},                  {"Sprites/UI/speech-bubble", 360, 200},
        {"Sprites/UI/panel", 600, 400},              {"Sprites/UI/buze", 96, 64},
        {"Sprites/UI/preview-frame", 240, 240},      {"Sprites/UI/btn-wide", 260, 80},
    };
    for (const Wardrobe::Style& s : Wardrobe::Styles) {
        want.push_back({std::string("Sprites/Revista/revista-") + s.name, 560, 720});
        want.push_back({std::string("Sprites/Backgrounds/bg-") + s.name, 1280, 720});
    }
    want.push_back({"Sprites/Backgrounds/bg-wheel", 1280, 720});
    want.push_back({"Sprites/Backgrounds/bg-menu", 1280, 720});
    for (int g = 0; g < Wardrobe::GirlCount; ++g) {
        const char* n = Wardrobe::Girl(g);
        want.push_back({std::string("Sprites/butoane&co/") + n + "LS", 300, 90});
        want.push_back({std::string("Sprites/butoane&co/norisor") + n, 360, 240});
    }
    // Hair runs from 0 to ItemCount inclusive, because the portrait for no chosen hair is a
    // picture of its own.
    for (const Wardrobe::Style& s : Wardrobe::Styles)
        for (int hair = 0; hair <= ItemCount; ++hair)
            want.push_back({std::string("Sprites/butoane&co/portret") + s.girl + std::to_string(hair), 112, 112});
    for (const char* w : Wardrobe::CategoryWords) {
        want.push_back({std::string("Sprites/butoane&co/tab-") + w + "-on", 110, 110});
        want.push_back({std::string("Sprites/butoane&co/tab-") + w + "-off", 110, 110});
    }
    for (const char* b : {"play", "photo", "savelook", "save", "album", "delete", "next", "prev", "settings", "close",
                          "spin", "bonus", "reset", "yes", "no", "rate", "moregames", "privacy", "back", "home"})
        want.push_back({std::string("Sprites/UI/btn-") + b, 140, 140});
    for (const Want& w : want) ExpectPng(w.path, w.w, w.h);
}

TEST(GeneratedContent, TabsDifferBetweenSelectedAndUnselected) {
    for (const char* w : Wardrobe::CategoryWords) {
        Surface on = LoadPng(std::string("Sprites/butoane&co/tab-") + w + "-on");
        Surface off = LoadPng(std::string("Sprites/butoane&co/tab-") + w + "-off");
        ASSERT_TRUE(on && off) << w;
        int differing = 0;
        for (int y = 0; y < 110; ++y)
            for (int x = 0; x < 110; ++x) differing += Pixel(on.get(), x, y) != Pixel(off.get(), x, y);
        // The bound is 12100 / 4 = 3025, so at least 3026 pixels must differ. A small mark on an
        // otherwise equal tab is not enough.
        EXPECT_GT(differing, 110 * 110 / 4) << w;
    }
}

// The fields stay zero until their chunk is found, and ok turns true only at a data chunk, so a
// file without sound data is told apart from a short one.
struct Wav {
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0, dataBytes = 0;
    bool ok = false;
};

// Reads the whole file and walks its chunks. A missing file gives no bytes, fails the size check
// and comes back with ok false.
Wav ReadWavHeader(const std::string& file) {
    Wav w;
    std::ifstream f(file, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), {});
    // Both readers take little-endian values and check no bounds; the caller must know that the
    // bytes are there.
    auto u16 = [&](size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); };
    auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at) | u16(at + 2) << 16); };
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return w;
    // The first chunk follows the 12-byte RIFF header. Each has a four-letter id and a four-byte
    // size before its contents, hence the 8 bytes needed to go on.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const uint32_t size = u32(at + 4);
        // The last field read is two bytes at offset 22 from the chunk's start, so 24 bytes must
        // be present.
        if (id == "fmt " && at + 24 <= b.size()) {
            w.format = u16(at + 8);
            w.channels = u16(at + 10);
            w.rate = u32(at + 12);
            w.bits = u16(at + 22);
        } else if (id == "data") {
            // A header may claim more than the file holds; counting only the bytes present keeps
            // the computed length honest for a cut file.
            w.dataBytes = std::min<uint32_t>(size, static_cast<uint32_t>(b.size() - at - 8));
            w.ok = true;
            break;
        }
        // Chunks are padded to an even length that the size leaves out: a size of 5 moves on by 8
        // + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return w;
}

TEST(GeneratedContent, SoundsArePcmWavesOfTheRightLength) {
    struct Want { const char* path; double minSeconds, maxSeconds; };
    for (const Want& want : {Want{"Audio/music", 30, 120}, Want{"Audio/click", 0.01, 0.5}, Want{"Audio/shutter", 0.05, 1.5}}) {
        SCOPED_TRACE(want.path);
        const Wav w = ReadWavHeader(GenFile(want.path, ".wav"));
        ASSERT_TRUE(w.ok);
        EXPECT_EQ(w.format, 1);
        EXPECT_EQ(w.bits, 16);
        EXPECT_EQ(w.rate, 44100u);
        EXPECT_TRUE(w.channels == 1 || w.channels == 2);
        // Two bytes per sample matches the 16 bits expected above. Mono at 44100 Hz is 88200 bytes
        // a second, so 30 seconds of music needs 2646000 bytes.
        const double seconds = w.dataBytes / double(w.channels * 2 * w.rate);
        EXPECT_GE(seconds, want.minSeconds);
        EXPECT_LE(seconds, want.maxSeconds);
    }
}

TEST(ContentText, PrivacyPoliciesInEveryLanguageLinkToThePolicyPage) {
    // The empty entry reads the files that lie directly in the policy folder, with no language
    // folder in between.
    for (const char* language : {"", "de/", "fr/", "es/", "ro/"})
    for (const char* name : {"Underage", "Overage"}) {
        SCOPED_TRACE(std::string(language) + name);
        std::ifstream f(std::string(DRESSUP_CONTENT_DIR) + "/text/Privacy Policy/" + language + name + ".txt");
        ASSERT_TRUE(f.good());
        const std::string text((std::istreambuf_iterator<char>(f)), {});
        EXPECT_NE(text.find("<link=\"https://stylewheel.example.com/privacy.html\">"), std::string::npos);
        // Every opened link is closed, and every link points at an address.
        size_t opens = 0, closes = 0;
        for (size_t at = text.find("<link="); at != std::string::npos; at = text.find("<link=", at + 1)) {
            ++opens;
            const std::string open = "<link=\"https://";
            EXPECT_EQ(text.compare(at, open.size(), open), 0) << text.substr(at, 40);
        }
        for (size_t at = text.find("</link>"); at != std::string::npos; at = text.find("</link>", at + 1)) ++closes;
        EXPECT_EQ(opens, closes);
    }
}

}  // namespace
