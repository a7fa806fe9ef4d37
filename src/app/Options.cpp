/*
 * Turns the command line into an Options value or an error text. ParseOptions walks the words,
 * looks each flag up in the Flags table and hands it the values that follow; the entry's function
 * stores them, mostly through the small parsers above the table. The first failure ends the parse,
 * and whatever was stored so far is discarded with the local Options. ChooseSeed picks a seed from
 * parsed options, and SeedLogLine words that choice for the log.
 */
#include "app/Options.h"

#include <charconv>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "platform/services/Calendar.h"

namespace app {
namespace {

// Succeeds only if the whole string was consumed: "12" passes, while "12a", " 12", "+12" and an
// empty string fail. A minus sign is accepted, so callers check the range themselves. A number too
// large for 64 bits is reported through ec.
bool ParseInt(const std::string& s, std::int64_t& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

// A negative number is already in `n` when it is refused, so `n` counts only if this returns true.
bool WholeNumber(const std::string& flag, const std::string& v, std::int64_t& n, std::string& error) {
    if (!ParseInt(v, n) || n < 0) {
        error = flag + " needs a whole number of 0 or more, got \"" + v + "\"";
        return false;
    }
    return true;
}

// Every seed the game logs, up to 2^64 - 1, can be given back.
bool Seed(const std::string& v, std::optional<std::uint64_t>& out, std::string& error) {
    // Parsed as unsigned, since the upper half of the range does not fit the signed type of
    // ParseInt. For an unsigned target from_chars takes no minus sign, so "-1" is refused instead
    // of wrapping to a huge seed.
    std::uint64_t n = 0;
    const char* end = v.data() + v.size();
    auto [p, ec] = std::from_chars(v.data(), end, n);
    if (v.empty() || ec != std::errc() || p != end) {
        error = "--seed needs a whole number from 0 to 18446744073709551615, got \"" + v + "\"";
        return false;
    }
    out = n;
    return true;
}

// A folder, file or scene named by an empty word would quietly mean "here" or "the default".
bool Name(const std::string& flag, const std::string& v, std::string& out, std::string& error) {
    if (v.empty()) {
        error = flag + " needs a name, got an empty one";
        return false;
    }
    out = v;
    return true;
}

bool Today(const std::string& v, Options& o, std::string& error) {
    std::int64_t y = 0, m = 0, d = 0;
    // The length and dash tests come first, so the substr calls always start inside the string.
    // They also fix the width of each part: "2026-3-14" has 9 characters and is refused.
    const bool shaped = v.size() == 10 && v[4] == '-' && v[7] == '-' && ParseInt(v.substr(0, 4), y) &&
                        ParseInt(v.substr(5, 2), m) && ParseInt(v.substr(8, 2), d);
    // The order matters: DaysInMonth is asked only once the year is at least 1 and the month lies
    // in 1 to 12. 2026-04-31 then fails, as 31 > 30.
    if (!shaped || y < 1 || m < 1 || m > 12 || d < 1 || d > rt::DaysInMonth(static_cast<int>(y), static_cast<int>(m))) {
        error = "--today needs a date YYYY-MM-DD, e.g. 2026-03-14, got \"" + v + "\"";
        return false;
    }
    o.todayYear = static_cast<int>(y);
    o.todayMonth = static_cast<int>(m);
    o.todayDay = static_cast<int>(d);
    return true;
}

bool Tolerance(const std::string& v, double& out, std::string& error) {
    try {
        std::size_t used = 0;
        // stod throws when it finds no number or one out of range, but merely stops at trailing
        // text, which `used` reveals: "2.5x" gives 3 of 4 characters. Both cases end in the catch
        // below.
        out = std::stod(v, &used);
        if (used != v.size() || out < 0) throw std::invalid_argument(v);
        return true;
    } catch (...) {
        error = "--tolerance needs a number of 0 or more, got \"" + v + "\"";
        return false;
    }
}

bool WindowSize(const std::string& v, int& width, int& height, std::string& error) {
    // Splits at the first x. A second one stays in the height part, where ParseInt refuses it, as
    // in 1280x720x2.
    const auto x = v.find('x');
    std::int64_t w = 0, h = 0;
    // Below 160x120 nothing of the scenes is readable; above 16384 no renderer makes the texture.
    if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 160 ||
        h < 120 || w > 16384 || h > 16384) {
        error = "--window needs WIDTHxHEIGHT, e.g. 1280x720, got \"" + v + "\"";
        return false;
    }
    // Both numbers are at most 16384 here, so the casts lose nothing; on failure the caller's
    // width and height stay untouched.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// `listed` gives the same choices in words for the message, so the two arguments must be changed
// together.
bool OneOf(const std::string& flag, const std::string& v, std::initializer_list<const char*> choices,
           const char* listed, std::string& error) {
    for (const char* c : choices)
        if (v == c) return true;
    error = flag + " takes " + listed + ", got \"" + v + "\"";
    return false;
}

// One command-line flag: how many values follow it and what it does with them.
struct Flag {
    const char* name;
    int values;
    bool (*apply)(Options& o, const std::vector<std::string>& v, std::string& error);
};

// The table ParseOptions looks flags up in. `values` must cover every entry of `v` the function
// reads, because `v` holds exactly that many. For switches without a value the assignment is also
// the result: it yields true, which means success. A new flag needs its line in HelpText too,
// since that text is not built from this table.
const Flag Flags[] = {
    {"--help", 0, [](Options& o, const auto&, std::string&) { return o.help = true; }},
    {"-h", 0, [](Options& o, const auto&, std::string&) { return o.help = true; }},
    {"--version", 0, [](Options& o, const auto&, std::string&) { return o.version = true; }},
    {"--headless", 0, [](Options& o, const auto&, std::string&) { return o.headless = true; }},
    {"--deterministic", 0, [](Options& o, const auto&, std::string&) { return o.deterministic = true; }},
    {"--fullscreen", 0, [](Options& o, const auto&, std::string&) { return o.fullscreen = o.windowGiven = true; }},
    {"--frames", 1,
     [](Options& o, const auto& v, std::string& e) { return WholeNumber("--frames", v[0], o.frames, e); }},
    {"--seed", 1, [](Options& o, const auto& v, std::string& e) { return Seed(v[0], o.seed, e); }},
    {"--data-dir", 1, [](Options& o, const auto& v, std::string& e) { return Name("--data-dir", v[0], o.dataDir, e); }},
    {"--pictures-dir", 1,
     [](Options& o, const auto& v, std::string& e) { return Name("--pictures-dir", v[0], o.picturesDir, e); }},
    {"--content", 1, [](Options& o, const auto& v, std::string& e) { return Name("--content", v[0], o.contentDir, e); }},
    {"--script", 1, [](Options& o, const auto& v, std::string& e) { return Name("--script", v[0], o.script, e); }},
    {"--scene", 1, [](Options& o, const auto& v, std::string& e) { return Name("--scene", v[0], o.scene, e); }},
    {"--today", 1, [](Options& o, const auto& v, std::string& e) { return Today(v[0], o, e); }},
    {"--compare", 2,
     [](Options& o, const auto& v, std::string&) {
         // ParseOptions has already made sure that both values exist.
         o.compareA = v[0];
         o.compareB = v[1];
         return true;
     }},
    {"--tolerance", 1, [](Options& o, const auto& v, std::string& e) { return Tolerance(v[0], o.tolerance, e); }},
    {"--window", 1,
     [](Options& o, const auto& v, std::string& e) {
         // Set before the size is checked; a refused size discards the whole Options anyway.
         o.windowGiven = true;
         return WindowSize(v[0], o.windowWidth, o.windowHeight, e);
     }},
    {"--ads", 1,
     [](Options& o, const auto& v, std::string& e) {
         o.ads = v[0];
         return OneOf("--ads", o.ads, {"fill", "nofill", "fail", "off"}, "fill, nofill, fail or off", e);
     }},
    {"--permission", 1,
     [](Options& o, const auto& v, std::string& e) {
         o.permission = v[0];
         return OneOf("--permission", o.permission, {"granted", "denied", "prompt"}, "granted, denied or prompt", e);
     }},
};

// Compares whole names, so neither a shortened flag nor the form --seed=7 is found; nullptr means
// unknown.
const Flag* FindFlag(const std::string& name) {
    for (const Flag& f : Flags)
        if (name == f.name) return &f;
    return nullptr;
}

}  // namespace

std::string HelpText() {
    return "usage: dressup [options]\n"
           "  --help                 this text\n"
           "  --version              print the version\n"
           "  --window WxH           window size (default: as the last launch left it, else 1280x720)\n"
           "  --fullscreen           start in full screen (F11 toggles)\n"
           "  --data-dir DIR         private data folder (saves, preferences, log)\n"
           "  --pictures-dir DIR     picture gallery folder\n"
           "\n"
           "For testing and development:\n"
           "  --headless             no window and no sound card (offscreen video; dummy audio unless\n"
           "                         SDL_AUDIODRIVER names another driver)\n"
           "  --frames N             quit after N frames\n"
           "  --deterministic        fixed time step of one frame and a fixed random seed (1 unless --seed)\n"
           "  --seed N               seed of the shared random generator; without it every launch draws a\n"
           "                         new seed from the system's entropy and logs it (\"random seed N\"),\n"
           "                         so --seed N replays that run\n"
           "  --content DIR          content pack folder searched before the built-in content\n"
           "  --script FILE          play a script of taps, drags, keys, waits, checks and screenshots\n"
           "  --scene NAME           start with this scene instead of the first of the build list\n"
           "  --ads fill|nofill|fail|off       behaviour of the test-ad service (default: off for an\n"
           "                         installed game, fill when run from the build tree)\n"
           "  --permission granted|denied|prompt  answer of the storage permission\n"
           "  --today YYYY-MM-DD     the calendar's date instead of the clock's (the time of day runs)\n"
           "  --compare A.png B.png  compare two screenshots (mean channel difference) and exit\n"
           "  --tolerance X          largest mean difference --compare accepts (default 2.0)\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    // Flags are applied from left to right, so one given twice keeps its later value. A word that
    // no flag takes as its value must itself be a flag.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Flag* flag = FindFlag(args[i]);
        if (!flag) {
            error = "unknown option \"" + args[i] + "\" (see --help)";
            return std::nullopt;
        }
        // The index of the last value must lie inside args: "--compare A.png" alone gives 0 + 2 >=
        // 2 and is refused, while a flag without values passes, as i is below the size.
        if (i + static_cast<std::size_t>(flag->values) >= args.size()) {
            error = args[i] + " needs a value";
            return std::nullopt;
        }
        // Values are taken as they stand, even with leading dashes: "--scene --help" asks for a
        // scene called "--help".
        const std::vector<std::string> values(args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                              args.begin() + static_cast<std::ptrdiff_t>(i) + 1 + flag->values);
        // Skips the values just taken; the loop's own increment then moves past the flag.
        i += static_cast<std::size_t>(flag->values);
        if (!flag->apply(o, values, error)) return std::nullopt;
    }
    return o;
}

// An explicit seed outranks the deterministic one, and `entropy` is called only when neither
// applies, so a repeatable run never draws from it. The text beside the seed names its source for
// the log line.
SeedChoice ChooseSeed(const Options& options, const std::function<std::uint64_t()>& entropy) {
    if (options.seed) return {*options.seed, "--seed"};
    if (options.deterministic) return {DeterministicSeed, "--deterministic"};
    return {entropy(), "entropy"};
}

// A seed of 7 from the command line reads "random seed 7 (from --seed; --seed 7 repeats its random
// draws)".
std::string SeedLogLine(const SeedChoice& choice) {
    const std::string n = std::to_string(choice.seed);
    return "random seed " + n + " (from " + choice.source + "; --seed " + n + " repeats its random draws)";
}

}  // namespace app
