// The icon is drawn square in every size the install puts into the hicolor theme.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Width and height from a PNG's header; 0, 0 when the file is no PNG.
std::pair<int, int> PngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || head[1] != 'P' || head[2] != 'N' || head[3] != 'G')
        return {0, 0};
    auto be = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    return {be(16), be(20)};
}

TEST(Icon, EveryHicolorSizeIsDrawnAtItsSize) {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const auto [w, h] = PngSize(std::string(DRESSUP_GEN_DIR) + "/Icons/" + std::to_string(size) + "/dressup.png");
        EXPECT_EQ(w, size) << size;
        EXPECT_EQ(h, size) << size;
    }
}

}  // namespace
