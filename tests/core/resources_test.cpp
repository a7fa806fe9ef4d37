/*
 * Checks that a sprite's size is judged from the first bytes of its PNG file, before any pixels
 * are needed. The helper builds headers with chosen sizes and the fixture writes them under a
 * temporary Sprites directory. One test asks for the reason a file is refused, the other goes
 * through the resource loader and looks at its log and cache. The files hold no image data, so a
 * refusal can rest on the header alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/core/ResourceFiles.h"

namespace {

// The first 24 bytes of a PNG: signature, then the IHDR chunk's length, name, width and height.
std::string PngHeader(std::uint32_t w, std::uint32_t h, const char* chunk = "IHDR") {
    std::string s = "\x89PNG\r\n\x1a\n";
    // The length is given because the literal starts with zero bytes, and a plain C string would
    // end at the first of them.
    s += std::string("\0\0\0\x0d", 4);
    s += chunk;
    // PNG stores numbers with the high byte first: 20000 is 0x4e20 and is written as 00 00 4e 20.
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
    return s + std::string(17, '\0');  // the rest of IHDR and its checksum, never read
}

class ResourceLimits : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Log::SetEcho(false);
        // The process id keeps test processes that run side by side from deleting each other's
        // files.
        root = std::filesystem::temp_directory_path() / ("rt-resources-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Sprites");
    }
    void TearDown() override {
        std::filesystem::remove_all(root);
        rt::Log::SetEcho(true);
    }
    // Replaces an earlier file of the same name, so the cases below can reuse one name. The stream
    // is closed before the path is returned.
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path p = root / "Sprites" / (name + ".png");
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    std::filesystem::path root;
};

TEST_F(ResourceLimits, HeaderSaysWhetherAPngMayBeASprite) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* problem;  // a piece of the reason, or "" for none
    };
    // The bound is inclusive and holds for each side by itself. 0x80000000 is one more than the
    // largest size PNG permits, so it counts as no PNG and not as too large. The cut at 20 bytes
    // keeps the width but loses the height.
    const Case cases[] = {
        {"1 x 1", PngHeader(1, 1), ""},
        {"at the limit", PngHeader(4096, 4096), ""},
        {"one too wide", PngHeader(4097, 1), "4097 x 1 pixels, more than the 4096 x 4096"},
        {"one too tall", PngHeader(1, 4097), "1 x 4097"},
        {"20000 x 20000", PngHeader(20000, 20000), "20000 x 20000"},
        {"over 2^31", PngHeader(0x80000000u, 1), "not a PNG"},
        {"zero wide", PngHeader(0, 5), "not a PNG"},
        {"no IHDR first", PngHeader(8, 8, "tEXt"), "not a PNG"},
        {"cut short", PngHeader(8, 8).substr(0, 20), "not a PNG"},
        {"another format", "BM" + std::string(40, '\0'), "not a PNG"},
    };
    for (const Case& c : cases) {
        const std::string problem = rt::ResourceFiles::PngProblem(Write("case", c.bytes));
        // An empty text is found in every string, so a search could not show that there was no
        // problem; that case needs an exact comparison.
        if (std::string(c.problem).empty())
            EXPECT_EQ(problem, "") << c.what;
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
    }
}

TEST_F(ResourceLimits, AnOversizedSpriteIsRefusedOnceAndNotCached) {
    Write("huge", PngHeader(20000, 20000));
    rt::FileResources resources({root.string()});
    rt::Log::StartCapture();
    EXPECT_FALSE(resources.LoadSprite("Sprites/huge"));
    EXPECT_FALSE(resources.LoadSprite("Sprites/huge"));
    const auto lines = rt::Log::StopCapture();
    // Both loads fail but only the first is logged. The refusal is therefore remembered, although
    // the count of cached sprites stays at zero.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].line, "unreadable sprite \"Sprites/huge\": its header says 20000 x 20000 pixels, more than "
                             "the 4096 x 4096 allowed");
    EXPECT_EQ(resources.CachedSprites(), 0u);
}

}  // namespace
