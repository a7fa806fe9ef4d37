#include "app/Options.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "platform/Calendar.h"

namespace app {
namespace {

bool ParseInt(const std::string& s, std::int64_t& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

std::string HelpText() {
    return "usage: dressup [options]\n"
           "  --help                 this text\n"
           "  --version              print the version\n"
           "  --headless             no window and no sound card (offscreen video; dummy audio unless\n"
           "                         SDL_AUDIODRIVER names another driver)\n"
           "  --frames N             quit after N frames\n"
           "  --deterministic        fixed time step of one frame and a fixed random seed (1 unless --seed)\n"
           "  --seed N               seed of the shared random generator; without it every launch draws a\n"
           "                         new seed from the system's entropy and logs it (\"random seed N\"),\n"
           "                         so --seed N replays that run\n"
           "  --data-dir DIR         private data folder (saves, preferences, log)\n"
           "  --pictures-dir DIR     picture gallery folder\n"
           "  --content DIR          content pack folder searched before the built-in content\n"
           "  --script FILE          play a script of taps, drags, keys, waits, checks and screenshots\n"
           "  --window WxH           window size (default 1280x720)\n"
           "  --fullscreen           start in full screen (F11 toggles)\n"
           "  --scene NAME           start with this scene instead of the first of the build list\n"
           "  --ads fill|nofill|fail|off       behaviour of the test-ad service\n"
           "  --permission granted|denied|prompt  answer of the storage permission\n"
           "  --today YYYY-MM-DD     the calendar's date instead of the clock's (the time of day runs)\n"
           "  --compare A.png B.png  compare two screenshots (mean channel difference) and exit\n"
           "  --tolerance X          largest mean difference --compare accepts (default 2.0)\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // A folder, file or scene named by an empty word would quietly mean "here" or "the default".
        auto name = [&](std::string& out) {
            if (!value(out)) return false;
            if (out.empty()) {
                error = a + " needs a name, got an empty one";
                return false;
            }
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--deterministic") {
            o.deterministic = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--frames") {
            std::int64_t n = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, n) || n < 0) {
                error = a + " needs a whole number of 0 or more, got \"" + v + "\"";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--seed") {
            // Every seed the game logs, up to 2^64 - 1, can be given back.
            std::uint64_t n = 0;
            if (!value(v)) return std::nullopt;
            const char* end = v.data() + v.size();
            auto [p, ec] = std::from_chars(v.data(), end, n);
            if (v.empty() || ec != std::errc() || p != end) {
                error = "--seed needs a whole number from 0 to 18446744073709551615, got \"" + v + "\"";
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--data-dir") {
            if (!name(o.dataDir)) return std::nullopt;
        } else if (a == "--pictures-dir") {
            if (!name(o.picturesDir)) return std::nullopt;
        } else if (a == "--content") {
            if (!name(o.contentDir)) return std::nullopt;
        } else if (a == "--script") {
            if (!name(o.script)) return std::nullopt;
        } else if (a == "--scene") {
            if (!name(o.scene)) return std::nullopt;
        } else if (a == "--today") {
            if (!value(v)) return std::nullopt;
            std::int64_t y = 0, m = 0, d = 0;
            const bool shaped = v.size() == 10 && v[4] == '-' && v[7] == '-' && ParseInt(v.substr(0, 4), y) &&
                                ParseInt(v.substr(5, 2), m) && ParseInt(v.substr(8, 2), d);
            if (!shaped || y < 1 || m < 1 || m > 12 || d < 1 || d > rt::DaysInMonth(static_cast<int>(y), static_cast<int>(m))) {
                error = "--today needs a date YYYY-MM-DD, e.g. 2026-03-14, got \"" + v + "\"";
                return std::nullopt;
            }
            o.todayYear = static_cast<int>(y);
            o.todayMonth = static_cast<int>(m);
            o.todayDay = static_cast<int>(d);
        } else if (a == "--compare") {
            if (!value(o.compareA) || !value(o.compareB)) return std::nullopt;
        } else if (a == "--tolerance") {
            if (!value(v)) return std::nullopt;
            try {
                std::size_t used = 0;
                o.tolerance = std::stod(v, &used);
                if (used != v.size() || o.tolerance < 0) throw std::invalid_argument(v);
            } catch (...) {
                error = "--tolerance needs a number of 0 or more, got \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            const auto x = v.find('x');
            std::int64_t w = 0, h = 0;
            if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 160 ||
                h < 120 || w > 16384 || h > 16384) {
                error = "--window needs WIDTHxHEIGHT, e.g. 1280x720, got \"" + v + "\"";
                return std::nullopt;
            }
            o.windowWidth = static_cast<int>(w);
            o.windowHeight = static_cast<int>(h);
        } else if (a == "--ads") {
            if (!value(o.ads)) return std::nullopt;
            if (o.ads != "fill" && o.ads != "nofill" && o.ads != "fail" && o.ads != "off") {
                error = "--ads takes fill, nofill, fail or off, got \"" + o.ads + "\"";
                return std::nullopt;
            }
        } else if (a == "--permission") {
            if (!value(o.permission)) return std::nullopt;
            if (o.permission != "granted" && o.permission != "denied" && o.permission != "prompt") {
                error = "--permission takes granted, denied or prompt, got \"" + o.permission + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown option \"" + a + "\" (see --help)";
            return std::nullopt;
        }
    }
    return o;
}

SeedChoice ChooseSeed(const Options& options, const std::function<std::uint64_t()>& entropy) {
    if (options.seed) return {*options.seed, "--seed"};
    if (options.deterministic) return {DeterministicSeed, "--deterministic"};
    return {entropy(), "entropy"};
}

std::string SeedLogLine(const SeedChoice& choice) {
    const std::string n = std::to_string(choice.seed);
    return "random seed " + n + " (from " + choice.source + "; --seed " + n + " repeats its random draws)";
}

}  // namespace app
