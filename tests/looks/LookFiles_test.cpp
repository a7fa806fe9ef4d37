// The look file read strictly, and the exported picture laid over and cropped exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "looks/LookFiles.h"
#include "model/LookFile.h"

namespace {

// Checks a look's text form and the picture made for export. A look must survive Text and Read
// unchanged, while each damaged text must be refused with its own reason. The picture tests paint
// flat blocks from Solid onto a clear ground with Over, then read single pixels back or trim the
// result with Crop. The tests share no state, and their pixels are four bytes each, red, green,
// blue and alpha, row by row from the top.
TEST(LookFile, WhatTheGameWritesComesBackAndEverythingElseIsRefusedWithItsReason) {
    const TCharacter look{{0, 3, 0, 7, 2, 0, 5, 1, 9, 2}};
    std::string why;
    const std::string text = LookFile::Text(look);
    EXPECT_EQ(text, "{\"IDP\":[0,3,0,7,2,0,5,1,9,2]}");
    const std::optional<TCharacter> back = LookFile::Read(text, why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->IDP, look.IDP);
    EXPECT_TRUE(LookFile::Read(" {\n \"IDP\" : [0,0,0,0,0,0,0,0,0,3] }\n", why)) << "whitespace is no damage: " << why;

    struct Case {
        std::string text;
        const char* why;
    };
    // Each row breaks one rule, from syntax through shape and number form to ranges and
    // combinations. 1e0 equals one but is refused for its spelling, and 99999999999 is too big for
    // a 32-bit slot. The last row is only spaces, which are not JSON either, so its reason shows
    // that size is checked before parsing.
    const std::vector<Case> refused = {
        {"", "it is not JSON"},
        {"{\"IDP\":[0,3,0,7,2,0,5,1,9,2]", "it is not JSON"},
        {"\x89PNG\r\n\x1a\n", "it is not JSON"},
        {"[0,3,0,7,2,0,5,1,9,2]", "it is not an object holding only \"IDP\" with ten slots"},
        {"{\"IDP\":[0,3,0,7,2,0,5,1,9]}", "it is not an object holding only \"IDP\" with ten slots"},
        {"{\"IDP\":[0,3,0,7,2,0,5,1,9,2,0]}", "it is not an object holding only \"IDP\" with ten slots"},
        {"{\"IDP\":[0,3,0,7,2,0,5,1,9,2],\"Poze\":[]}", "it is not an object holding only \"IDP\" with ten slots"},
        {"{\"Poze\":[{\"IDP\":[0,3,0,7,2,0,5,1,9,2]}]}", "it is not an object holding only \"IDP\" with ten slots"},
        {"{\"IDP\":[0,3.5,0,7,2,0,5,1,9,2]}", "slot 1 is not a whole number"},
        {"{\"IDP\":[0,1e0,0,7,2,0,5,1,9,2]}", "slot 1 is not a whole number"},
        {"{\"IDP\":[0,\"3\",0,7,2,0,5,1,9,2]}", "slot 1 is not a whole number"},
        {"{\"IDP\":[0,3,0,7,2,0,5,1,9,99999999999]}", "slot 9 is not a whole number"},
        {"{\"IDP\":[4,3,0,7,2,0,5,1,9,2]}", "slot 0 holds 4"},
        {"{\"IDP\":[0,9999,0,7,2,0,5,1,9,2]}", "slot 1 holds item 9999, which does not exist"},
        {"{\"IDP\":[0,3,0,7,2,0,-1,1,9,2]}", "slot 6 holds item -1, which does not exist"},
        {"{\"IDP\":[0,3,0,7,2,0,13,1,9,2]}", "slot 6 holds item 13, which does not exist"},
        {"{\"IDP\":[0,3,0,7,2,0,5,1,9,4]}", "slot 9 names girl 4, who is not in the roster"},
        {"{\"IDP\":[0,3,0,7,2,0,5,1,9,-1]}", "slot 9 names girl -1, who is not in the roster"},
        {"{\"IDP\":[0,3,4,7,0,0,5,1,9,2]}", "it puts on garments that exclude each other"},
        {"{\"IDP\":[0,3,0,0,2,6,5,1,9,2]}", "it puts on garments that exclude each other"},
        {std::string(LookFile::MaxBytes + 1, ' '), "it is larger than 4096 bytes"},
    };
    for (const Case& c : refused) {
        // Cleared so that a reason left by the previous row cannot pass for this one.
        why.clear();
        EXPECT_FALSE(LookFile::Read(c.text, why)) << c.text.substr(0, 60);
        // Only the start of the reason is compared, so Read may add detail after it.
        EXPECT_EQ(why.substr(0, std::string(c.why).size()), c.why) << c.text.substr(0, 60);
    }
}

// Appends w * h pixels, so the buffer holds w * h * 4 bytes; a zero side gives an empty one.
rt::RgbaImage Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    rt::RgbaImage img{w, h, {}};
    for (int k = 0; k < w * h; ++k) img.pixels.insert(img.pixels.end(), {r, g, b, a});
    return img;
}

TEST(ExportedPicture, LayersGoOverEachOtherInStraightAlphaAtTheirPlaces) {
    rt::RgbaImage ground = Solid(4, 3, 0, 0, 0, 0);
    LookFiles::Over(ground, Solid(2, 2, 200, 0, 0, 255), 1, 1);
    // Half-transparent blue over the red's right column and the clear column beside it.
    LookFiles::Over(ground, Solid(2, 1, 0, 0, 200, 128), 2, 1);
    // The first 4 is the ground's width and the second the bytes per pixel, so this fits only a
    // picture four wide: (2, 1) starts at byte (1 * 4 + 2) * 4 = 24. The values become int so that
    // a failure prints numbers.
    auto at = [&](int x, int y) {
        const std::uint8_t* p = &ground.pixels[(static_cast<std::size_t>(y) * 4 + x) * 4];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(at(0, 0), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(at(1, 1), (std::vector<int>{200, 0, 0, 255}));
    EXPECT_EQ(at(1, 2), (std::vector<int>{200, 0, 0, 255}));
    // Blue gives 200 * 128 / 255 = 100.4 and red keeps 200 * 127 / 255 = 99.6; both round to 100,
    // while cutting off the fraction would leave red at 99.
    EXPECT_EQ(at(2, 1), (std::vector<int>{100, 0, 100, 255})) << "half blue over opaque red";
    // With premultiplied colour the blue here would be 100 instead of 200.
    EXPECT_EQ(at(3, 1), (std::vector<int>{0, 0, 200, 128})) << "over nothing it keeps its own colour and alpha";
    // A layer partly outside the picture is clipped, not written past its end.
    LookFiles::Over(ground, Solid(3, 3, 9, 9, 9, 255), 3, 2);
    EXPECT_EQ(at(3, 2), (std::vector<int>{9, 9, 9, 255}));
    // This layer covers -5 to -3 both ways and misses the picture entirely, so negative places
    // must not wrap round to real pixels.
    LookFiles::Over(ground, Solid(3, 3, 9, 9, 9, 255), -5, -5);
    EXPECT_EQ(at(0, 0), (std::vector<int>{0, 0, 0, 0}));
}

TEST(ExportedPicture, TheCropHoldsExactlyWhatIsDrawn) {
    rt::RgbaImage img = Solid(6, 5, 0, 0, 0, 0);
    LookFiles::Over(img, Solid(1, 1, 1, 2, 3, 4), 1, 3);
    LookFiles::Over(img, Solid(1, 1, 5, 6, 7, 255), 4, 1);
    const rt::RgbaImage cut = LookFiles::Crop(img);
    // The drawn pixels lie at (1, 3) and (4, 1), so columns 1 to 4 and rows 1 to 3 remain, both
    // ends included.
    EXPECT_EQ(cut.width, 4);
    EXPECT_EQ(cut.height, 3);
    ASSERT_EQ(cut.pixels.size(), 4u * 3 * 4);
    // (1, 3) moves to (0, 2) once the crop's corner (1, 1) is taken away. Its alpha of 4 shows
    // that even a barely visible pixel counts as drawn.
    EXPECT_EQ(cut.pixels[(2 * 4 + 0) * 4 + 3], 4) << "the faint pixel is the bottom left corner";
    EXPECT_EQ(cut.pixels[(0 * 4 + 3) * 4 + 0], 5) << "the opaque one the top right";
    // The colour is 9 throughout but alpha is 0, so alpha alone decides what is drawn.
    EXPECT_TRUE(LookFiles::Crop(Solid(3, 3, 9, 9, 9, 0)).pixels.empty()) << "nothing drawn, nothing to export";
}

}  // namespace
