// The game's command line; the game's own components read none of it, it configures the platform.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool deterministic = false;
    // Seed of the shared random generator; unset means DeterministicSeed with --deterministic, else entropy.
    std::optional<std::uint64_t> seed;
    std::int64_t frames = -1;
    std::string dataDir;
    std::string picturesDir;
    std::string contentDir;
    std::string script;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    // --window or --fullscreen given: the window the last launch left is not restored.
    bool windowGiven = false;
    std::string ads;  // empty: "off" for an installed game, "fill" run from the build tree
    std::string permission = "granted";
    std::string scene;  // start scene instead of build index 0
    // A fixed date for the calendar ("2026-03-14"), so date questions are tested on known days.
    int todayYear = 0, todayMonth = 0, todayDay = 0;
    // Compare two screenshots instead of playing: mean difference per channel against tolerance.
    std::string compareA;
    std::string compareB;
    double tolerance = 2.0;
};

// The seed of deterministic runs without --seed, so that two of them write identical screenshots.
constexpr std::uint64_t DeterministicSeed = 1;

// Parses argv; nullopt with a message in error for an unknown flag or a bad value.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string HelpText();

// The seed a run uses: --seed, else DeterministicSeed under --deterministic, else one drawn from entropy.
struct SeedChoice {
    std::uint64_t seed = DeterministicSeed;
    const char* source = "";  // "--seed", "--deterministic" or "entropy"
};
SeedChoice ChooseSeed(const Options& options, const std::function<std::uint64_t()>& entropy);
// The log line that names the seed so the run can be replayed.
std::string SeedLogLine(const SeedChoice& choice);

}  // namespace app
