/*
 * Checks how command-line words become an options record and how the run's random seed is chosen
 * from it. ParseOptions gives back a record, or nothing plus a message in the string passed to it.
 * ChooseSeed then takes that record and a callable that supplies entropy, and SeedLogLine puts the
 * result into words that tell how to replay the run. The help text is searched as plain text for
 * its wording and the order of its flags.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/Options.h"

namespace {

TEST(Options, ParsesEveryFlagAndItsValue) {
    std::string err;
    auto o = app::ParseOptions({"--headless", "--frames", "48", "--deterministic", "--seed", "7", "--data-dir", "d",
                                "--pictures-dir", "p", "--content", "c", "--script", "s", "--window", "800x600",
                                "--fullscreen", "--ads", "nofill", "--permission", "prompt", "--scene", "Wheel", "--today", "2024-02-29"},
                               err);
    // The lines below dereference the result, so a refusal has to end the test here and show its
    // message.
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
        // Looked for anywhere in the message, so wording around it may change as long as the flag
        // or the bad value is still named.
        std::string mentions;
    };
    // Several cases sit just past a limit: 18446744073709551616 is 2^64, one more than a 64-bit
    // seed holds; 2023 has no 29 February, unlike the 2024 accepted above; and 2026-3-14 lacks the
    // two-digit month. "12x" starts with a valid number, so reading must not stop at the last
    // digit.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "12x"}, "12x"},
        {{"--window", "800"}, "--window"},
        {{"--window", "10x10"}, "--window"},
        {{"--ads", "sometimes"}, "sometimes"},
        {{"--permission", "maybe"}, "maybe"},
        {{"--bogus"}, "--bogus"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "18446744073709551616"},
        {{"--seed", ""}, "--seed"},
        {{"--data-dir", ""}, "--data-dir needs a name, got an empty one"},
        {{"--content", ""}, "--content needs a name"},
        {{"--pictures-dir", ""}, "--pictures-dir needs a name"},
        {{"--script", ""}, "--script needs a name"},
        {{"--scene", ""}, "--scene needs a name"},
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

TEST(Options, SeedComesFromTheFlagThenTheDeterministicRunThenEntropy) {
    struct Case {
        std::vector<std::string> args;
        std::uint64_t seed;
        std::string source;
        int draws;  // entropy draws made
    };
    // An explicit seed beats --deterministic, and both beat entropy. Seed 0 is a real choice and
    // must not be mistaken for no seed given; --headless alone does not make the seed constant.
    const Case cases[] = {
        {{}, 424242, "entropy", 1},
        {{"--headless"}, 424242, "entropy", 1},
        {{"--deterministic"}, app::DeterministicSeed, "--deterministic", 0},
        {{"--seed", "7"}, 7, "--seed", 0},
        {{"--seed", "0", "--deterministic"}, 0, "--seed", 0},
        {{"--seed", "18446744073709551615"}, 18446744073709551615u, "--seed", 0},
    };
    for (const Case& c : cases) {
        std::string err;
        auto o = app::ParseOptions(c.args, err);
        ASSERT_TRUE(o) << err;
        int draws = 0;
        // The callable counts its calls, which shows that entropy is drawn once when needed and
        // not at all when a flag settles the seed.
        const app::SeedChoice choice = app::ChooseSeed(*o, [&draws] {
            ++draws;
            return std::uint64_t{424242};
        });
        // The first case has no arguments, so args[0] would read past the end of an empty vector.
        const std::string what = c.args.empty() ? "no flags" : c.args[0];
        EXPECT_EQ(choice.seed, c.seed) << what;
        EXPECT_EQ(choice.source, c.source) << what;
        EXPECT_EQ(draws, c.draws) << what;
    }
}

TEST(Options, SeedLineNamesTheSeedToReplay) {
    // The largest 64-bit value shows up any detour through a signed or floating type: a double
    // would round it to 18446744073709551616.
    const std::string line = app::SeedLogLine({18446744073709551615u, "entropy"});
    EXPECT_EQ(line, "random seed 18446744073709551615 (from entropy; --seed 18446744073709551615 repeats its random draws)");
    std::string err;
    auto back = app::ParseOptions({"--seed", "18446744073709551615"}, err);
    ASSERT_TRUE(back) << err;
    EXPECT_EQ(back->seed, 18446744073709551615u) << "a logged seed can be given back";
}

TEST(Options, HelpSaysEveryLaunchDrawsANewSeed) {
    const std::string help = app::HelpText();
    EXPECT_NE(help.find("entropy"), std::string::npos);
    EXPECT_NE(help.find("random seed N"), std::string::npos);
}

TEST(Options, HelpPutsTheTestFlagsUnderTheirOwnHeading) {
    const std::string help = app::HelpText();
    const auto heading = help.find("For testing and development:");
    ASSERT_NE(heading, std::string::npos);
    // find gives the first mention, so a flag must be named before the heading. A flag absent from
    // the text gives npos, the largest size value, and fails too.
    for (const char* flag : {"--help", "--version", "--window", "--fullscreen", "--data-dir", "--pictures-dir"})
        EXPECT_LT(help.find(flag), heading) << flag;
    // Here the first mention has to come after the heading, so naming one of these flags in the
    // description of an ordinary flag breaks the test.
    for (const char* flag : {"--headless", "--frames", "--deterministic", "--seed", "--content", "--script", "--scene",
                             "--ads", "--permission", "--today", "--compare", "--tolerance"})
        EXPECT_GT(help.find(flag), heading) << flag;
}

TEST(Options, AdsAreLeftToTheKindOfRunUnlessGiven) {
    std::string err;
    // No flags at all is valid input: parsing succeeds, and ads is not filled in with a mode such
    // as nofill.
    const auto none = app::ParseOptions({}, err);
    ASSERT_TRUE(none) << err;
    EXPECT_EQ(none->ads, "");
}

}  // namespace
