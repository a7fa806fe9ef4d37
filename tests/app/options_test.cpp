#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

TEST(Options, ParsesEveryFlagAndItsValue) {
    std::string err;
    auto o = app::ParseOptions({"--headless", "--frames", "48", "--deterministic", "--seed", "7", "--data-dir", "d",
                                "--pictures-dir", "p", "--content", "c", "--script", "s", "--window", "800x600",
                                "--fullscreen", "--ads", "nofill", "--permission", "prompt", "--scene", "Wheel", "--today", "2024-02-29"},
                               err);
    ASSERT_TRUE(o) << err;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 48);
    EXPECT_TRUE(o->deterministic);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->picturesDir, "p");
    EXPECT_EQ(o->contentDir, "c");
    EXPECT_EQ(o->script, "s");
    EXPECT_EQ(o->windowWidth, 800);
    EXPECT_EQ(o->windowHeight, 600);
    EXPECT_TRUE(o->fullscreen);
    EXPECT_EQ(o->ads, "nofill");
    EXPECT_EQ(o->permission, "prompt");
    EXPECT_EQ(o->scene, "Wheel");
    EXPECT_EQ(o->todayYear, 2024);
    EXPECT_EQ(o->todayMonth, 2);
    EXPECT_EQ(o->todayDay, 29);
}

TEST(Options, RejectsBadInputWithAMessageNamingIt) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "12x"}, "12x"},
        {{"--window", "800"}, "--window"},
        {{"--window", "10x10"}, "--window"},
        {{"--ads", "sometimes"}, "sometimes"},
        {{"--permission", "maybe"}, "maybe"},
        {{"--bogus"}, "--bogus"},
        {{"--today", "2023-02-29"}, "2023-02-29"},
        {{"--today", "2026-13-01"}, "2026-13-01"},
        {{"--today", "2026-3-14"}, "2026-3-14"},
        {{"--today", "+026-03-14"}, "+026-03-14"},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_FALSE(app::ParseOptions(c.args, err)) << c.args[0];
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
    }
}

}  // namespace
