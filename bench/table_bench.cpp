// The rows of the benchmark table (scripts/bench): each mode measures our figure and its baseline in
// the same process, alternating rounds so that both see the same machine, and prints one line a row:
//     row <TAB> name <TAB> our median <TAB> our p99 <TAB> baseline median <TAB> baseline p99 <TAB> unit <TAB> baseline
// `aggregate FILE...` reads the lines of several runs and prints the table: medians over the runs, the
// ratio and the spread of our medians between runs.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/RegisterGame.h"
#include "app/ScriptPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Routine.h"
#include "platform/core/Scenes.h"
#include "platform/core/Services.h"
#include "platform/core/Value.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/FileDataFolder.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlPng.h"
#include "platform/sdl/SdlResources.h"
#include "platform/sdl/SdlText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

// Spawn hands this environment to its children, which is how the SDL drivers chosen with setenv in
// StartRows reach the programs it starts.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Sorts its own copy and interpolates between neighbours: for {10, 20, 30, 40} and q = 0.5, at is
// 1.5 and the result 25. With q = 1 it gives the maximum, since hi is clamped to the last index.
// An empty list gives 0, which BusyRows relies on when a script has no switch frames.
double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const std::size_t lo = static_cast<std::size_t>(std::floor(at));
    const std::size_t hi = std::min(v.size() - 1, lo + 1);
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

// Writes exactly eight tab-separated columns, the count Aggregate insists on, so a tab inside a
// name, unit or baseline would make the row be skipped. Each row is flushed, so it has left the
// process even if a later step crashes.
void Row(const std::string& name, const std::vector<double>& ours, const std::vector<double>& base,
         const std::string& unit, const std::string& baseline) {
    std::printf("row\t%s\t%.4f\t%.4f\t%.4f\t%.4f\t%s\t%s\n", name.c_str(), Quantile(ours, 0.5), Quantile(ours, 0.99),
                Quantile(base, 0.5), Quantile(base, 0.99), unit.c_str(), baseline.c_str());
    std::fflush(stdout);
}

std::string TempDir(const std::string& what) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("dressup-bench-" + what + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and the
    // name is known only after the call. The folder exists on return, and removing it is left to
    // the caller.
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return pattern;
}

// Runs a program to its end; wall milliseconds, and in firstPresentMs the
// milliseconds from launch to the end of its first present (stamped by the preloaded present shim; -1
// when it presented nothing).
double Spawn(const std::vector<std::string>& args, double* firstPresentMs = nullptr) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env;
    std::string presentFile;
    if (firstPresentMs) {
        presentFile = (std::filesystem::temp_directory_path() / ("dressup-bench-present-" + std::to_string(getpid()))).string();
        std::remove(presentFile.c_str());
        env.push_back(std::string("LD_PRELOAD=") + DRESSUP_PRESENT_SHIM);
        env.push_back("DRESSUP_PRESENT_LOG=" + presentFile);
    }
    for (char** e = environ; *e; ++e)
        if (!firstPresentMs || (std::string(*e).rfind("LD_PRELOAD=", 0) != 0 && std::string(*e).rfind("DRESSUP_PRESENT_LOG=", 0) != 0))
            env.push_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    timespec launched{};
    clock_gettime(CLOCK_MONOTONIC, &launched);
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        std::fprintf(stderr, "bench: cannot start %s\n", argv[0]);
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = Ms(Clock::now() - start);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench: %s ended with status %d\n", argv[0], status);
        std::exit(1);
    }
    if (firstPresentMs) {
        *firstPresentMs = -1;
        std::ifstream in(presentFile);
        long long called = 0, ns = 0;  // the first line: when that present was called and when it returned
        if (in >> called >> ns)
            *firstPresentMs = static_cast<double>(ns - (static_cast<long long>(launched.tv_sec) * 1000000000LL +
                                                        launched.tv_nsec)) / 1e6;
        std::remove(presentFile.c_str());
        if (*firstPresentMs < 0) {
            std::fprintf(stderr, "bench: %s presented no frame\n", argv[0]);
            std::exit(1);
        }
    }
    return ms;
}

// The link names the running binary whatever the working directory or argv[0], so bare-start runs
// from the same executable as the mode that spawns it.
std::string SelfPath() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

// ---- The game, wired as the app wires it, in a window of the given size.

struct Game {
    // The engine holds a raw pointer to the backend, and the services are built on the png member
    // and the engine's queue. The destructor therefore releases services, engine and backend by
    // hand in that order.
    std::unique_ptr<rt::SdlBackend> backend;
    std::unique_ptr<rt::Engine> engine;
    rt::SdlPng png;
    std::unique_ptr<rt::desktop::DesktopServices> services;
    std::string dataDir;

    Game(int w, int h, const rt::SdlOptions& drawing, bool deterministic) {
        static bool registered = false;
        if (!registered) app::RegisterGameTypes();
        registered = true;
        rt::Log::SetEcho(false);
        rt::SdlOptions so = drawing;
        so.headless = std::getenv("DISPLAY") == nullptr;
        so.windowWidth = w;
        so.windowHeight = h;
        so.resourceRoots = {DRESSUP_GEN_DIR, std::string(DRESSUP_CONTENT_DIR) + "/text"};
        std::string error;
        backend = rt::SdlBackend::Create(so, error);
        if (!backend) {
            std::fprintf(stderr, "bench: %s\n", error.c_str());
            std::exit(1);
        }
        rt::EngineOptions eo;
        eo.deterministic = deterministic;
        eo.pace = false;
        eo.contentRoots = {DRESSUP_CONTENT_DIR};
        eo.resourceRoots = so.resourceRoots;
        engine = std::make_unique<rt::Engine>(eo, backend.get());
        engine->SetTargetFrameRate(24);
        rt::Service<rt::Png>::Set(&png);
        dataDir = TempDir("data");
        rt::desktop::DesktopOptions d;
        d.settingsPath = std::string(DRESSUP_CONTENT_DIR) + "/settings.json";
        d.dataDir = dataDir;
        d.picturesDir = dataDir + "/pictures";
        d.adsMode = rt::desktop::AdsMode::Off;
        // What the dialog thread brings arrives on the same frame of every run, as in the game's own
        // deterministic runs: the busy session then has the same frames every time.
        d.frameSynced = deterministic;
        services = std::make_unique<rt::desktop::DesktopServices>(d, png, rt::MainQueue());
        // A player's photo is encoded on the gallery's own thread while the game goes on; waiting for it
        // in the frame, as a replay does to keep its frames, would time the encoding as the game's frame.
        services->gallery.SetFrameSynced(false);
        // Dialogs and test ads drawn above the scene, as the app has them.
        for (rt::Overlay* overlay : services->Overlays()) engine->AddOverlay(overlay);
        engine->Scenes().LoadBuildList();
    }
    ~Game() {
        engine->NotifyQuit();
        for (rt::Overlay* overlay : services->Overlays()) engine->RemoveOverlay(overlay);
        engine->DestroyAll();
        services->OnQuit();
        services.reset();
        engine.reset();
        backend.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    // One frame, waited for to its end.
    double TimedFrame() {
        const auto start = Clock::now();
        engine->Frame();
        backend->Finish();
        return Ms(Clock::now() - start);
    }
    // Plays a script to its end; the longest frame it took.
    double Play(const std::string& text) {
        app::ScriptPlayer player(*engine);
        std::string error;
        if (!player.Parse(text, error)) {
            std::fprintf(stderr, "bench: %s\n", error.c_str());
            std::exit(1);
        }
        player.Attach();
        double longest = 0;
        for (int guard = 0; !player.Finished() && guard < 100000; ++guard) longest = std::max(longest, TimedFrame());
        engine->SetInputHook({});
        engine->SetEndOfFrameHook({});
        if (player.Failed()) {
            std::fprintf(stderr, "bench: %s\n", player.Failure().c_str());
            std::exit(1);
        }
        return longest;
    }
    rt::SdlResources& Resources() { return static_cast<rt::SdlResources&>(engine->GetResources()); }
};

// The first girl in a full look: hair, dress, shoes, bag, necklace, then the bubble has gone.
std::string DressScript() {
    std::string s = "frames 3\n";
    // Adds the steps for one item: open its tab, turn the strip if needed, pick it, then tap the
    // preview. Items above 6 need one page turn, so wear(2, 8) taps Next first and wear(1, 3) does
    // not. The frame counts between taps give the screen time to react before the next one.
    auto wear = [&](int tab, int item) {
        s += "tap Canvas/Tabs/Tab" + std::to_string(tab) + "\nframes 2\n";
        if (item > 6) s += "tap Canvas/ItemMenu/Next\nframes 2\n";
        s += "tap Canvas/ItemMenu/Strip/Item" + std::to_string(item) + "\nframes 8\ntap Canvas/Preview\nframes 3\n";
    };
    wear(1, 3);
    wear(2, 8);
    wear(6, 1);
    wear(7, 2);
    wear(8, 4);
    return s + "wait 4.5\n";
}

// A bare SDL2 loop drawing a list of textured rectangles straight at the window's size: no engine, no
// canvas, no cache; the same end-of-frame wait as ours.
double BareFrame(SDL_Renderer* r, const rt::SdlDrawList& calls, float sx, float sy, bool readBack = true) {
    const auto start = Clock::now();
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const rt::SdlDrawCall& c : calls) {
        const SDL_FRect d{c.dst.x * sx, c.dst.y * sy, c.dst.w * sx, c.dst.h * sy};
        if (!c.texture) {
            SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(r, &d);
            continue;
        }
        // Every picture blended, as a program that loads PNGs with alpha draws them.
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(c.texture, c.a);
        if (c.angle == 0) {
            SDL_RenderCopyF(r, c.texture, nullptr, &d);
        } else {
            const SDL_FPoint p{c.cx * sx, c.cy * sy};
            SDL_RenderCopyExF(r, c.texture, nullptr, &d, c.angle, &p, SDL_FLIP_NONE);
        }
    }
    SDL_RenderPresent(r);
    if (readBack) {
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
    return Ms(Clock::now() - start);
}

// Turns on one of the three drawing changes, or all of them for "all". "before" matches none of
// the tests and leaves all three off. "software" is not known here: FrameRow passes "all" in its
// place.
rt::SdlOptions DrawingFor(const std::string& config) {
    rt::SdlOptions o;
    o.cutSprites = config == "cut" || config == "all";
    o.drawDirect = config == "direct" || config == "all";
    o.cacheStill = config == "cache" || config == "all";
    if (config == "cache") o.drawDirect = true;  // the cache lives at the window's size
    return o;
}

constexpr int W = 1920, H = 1080;

void SleepUntil(Clock::time_point t);

// The dressed dress-up screen: our frames against the bare loop drawing the same list.
int FrameRow(const std::string& config, int rounds, int frames) {
    // SDL's software renderer, the fallback where there is no OpenGL at all.
    if (config == "software") setenv("SDL_RENDER_DRIVER", "software", 1);
    Game game(W, H, DrawingFor(config == "software" ? "all" : config), true);
    game.engine->Scenes().LoadNow("DressUp");
    game.Play(DressScript());
    const float sx = static_cast<float>(W) / 1280.f, sy = static_cast<float>(H) / 720.f;
    std::vector<double> ours, bare;
    for (int i = 0; i < 10; ++i) game.TimedFrame();
    // BENCH_FRAME_AS_PLAYED=1: both sides run as the game's own loop runs, each frame slept out to 1/24 s
    // and nothing read back; the frame's time is then what the present waited for.
    const bool played = std::getenv("BENCH_FRAME_AS_PLAYED") != nullptr;
    const auto pace = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(1000.0 / 24));
    for (int round = 0; round < rounds; ++round) {
        const rt::SdlDrawList calls = game.backend->FrameDraws();
        for (int f = 0; f < frames; ++f) {
            const auto start = Clock::now();
            bare.push_back(BareFrame(game.backend->NativeRenderer(), calls, sx, sy, !played));
            if (played) SleepUntil(start + pace);
        }
        for (int f = 0; f < frames; ++f) {
            const auto start = Clock::now();
            if (played) {
                game.engine->Frame();
                ours.push_back(Ms(Clock::now() - start));
                SleepUntil(start + pace);
            } else {
                ours.push_back(game.TimedFrame());
            }
        }
    }
    const char* label = config == "before" ? "idle dress-up screen, as before (uncut, canvas, no cache)"
                        : config == "cut"  ? "idle dress-up screen, cut sprites only"
                        : config == "direct" ? "idle dress-up screen, straight at window size only"
                        : config == "cache"  ? "idle dress-up screen, still cache (at window size)"
                        : config == "software" ? "idle dress-up screen (all three), software renderer"
                                             : "idle dress-up screen (all three)";
    Row(std::string(label) + (played ? ", paced as played, nothing read back" : ""), ours, bare, "ms", "bare SDL2, same draws");
    return 0;
}

// ---- The idle dress-up screen timed from outside: the game's own binary, run as a player runs it (in a
// window, paced, its sound, log and event pump), and a bare SDL2 program drawing the same pictures, each
// with bench/present_shim.c preloaded to stamp its presents. Nothing of the bench runs inside either.

// One present of a program run under the shim.
struct Present {
    double called = 0, returned = 0, slept = 0, cpu = 0;  // ms
};

std::vector<Present> ReadPresents(const std::string& file) {
    std::ifstream in(file);
    std::vector<Present> out;
    long long c = 0, r = 0, s = 0, u = 0;
    while (in >> c >> r >> s >> u) out.push_back({c / 1e6, r / 1e6, s / 1e6, u / 1e6});
    return out;
}

// The last `frames` frames before the last present: each one's time from present to present, that time
// less what the program slept in it, and the processor time of all of its threads.
struct OutsideFrames {
    std::vector<double> between, work, cpu;
};

void AddIdleFrames(const std::vector<Present>& p, int frames, OutsideFrames& into) {
    // The very last present is the quit frame's.
    const int end = static_cast<int>(p.size()) - 1;
    if (end - frames < 1) {
        std::fprintf(stderr, "bench: only %zu presents stamped\n", p.size());
        std::exit(1);
    }
    for (int i = end - frames; i < end; ++i) {
        const double between = p[i].called - p[i - 1].called;
        into.between.push_back(between);
        into.work.push_back(between - p[i].slept);
        into.cpu.push_back(p[i].cpu - p[i - 1].cpu);
    }
}

// Runs a program with the shim preloaded; its presents.
std::vector<Present> UnderShim(const std::string& shim, const std::vector<std::string>& args, const std::string& dir) {
    const std::string log = dir + "/presents.txt";
    std::error_code ec;
    std::filesystem::remove(log, ec);
    setenv("LD_PRELOAD", shim.c_str(), 1);
    setenv("DRESSUP_PRESENT_LOG", log.c_str(), 1);
    Spawn(args);
    unsetenv("LD_PRELOAD");
    unsetenv("DRESSUP_PRESENT_LOG");
    // Every run's stamps, for a closer look: BENCH_OUTSIDE_STAMPS=FOLDER.
    if (const char* keep = std::getenv("BENCH_OUTSIDE_STAMPS")) {
        static int run = 0;
        std::filesystem::create_directories(keep, ec);
        std::filesystem::copy_file(log, std::string(keep) + "/" + std::to_string(run++) + "-" +
                                            std::filesystem::path(args[0]).filename().string() + "-" + args[1] + ".txt",
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    return ReadPresents(log);
}

constexpr double PaceMs = 1000.0 / 24.0;

// A bare SDL2 program as a player would run one: a window of the given size, the exported draws (pictures
// and places, `table_bench export`) drawn straight at that size every frame, every picture blended, events
// pumped, paced at 24 frames a second by sleeping out the rest of each frame; no read back.
int BareIdle(const std::string& dir, int frames, int w, int h) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!r) return 1;
    std::ifstream list(dir + "/draws.txt");
    int listW = 0, listH = 0, canvasW = 0, canvasH = 0;
    if (!(list >> listW >> listH >> canvasW >> canvasH) || canvasW <= 0 || canvasH <= 0) return 1;
    struct Draw {
        SDL_Texture* texture = nullptr;
        SDL_FRect dst{};
        double angle = 0;
        SDL_FPoint centre{};
        int r = 0, g = 0, b = 0, a = 0;
    };
    const float sx = static_cast<float>(w) / static_cast<float>(canvasW), sy = static_cast<float>(h) / static_cast<float>(canvasH);
    std::map<std::string, SDL_Texture*> textures;
    std::vector<Draw> draws;
    std::string file;
    float x = 0, y = 0, dw = 0, dh = 0, angle = 0, cx = 0, cy = 0;
    int cr = 0, cg = 0, cb = 0, ca = 0;
    while (list >> file >> x >> y >> dw >> dh >> angle >> cx >> cy >> cr >> cg >> cb >> ca) {
        Draw d;
        if (file != "-") {
            auto it = textures.find(file);
            if (it == textures.end()) it = textures.emplace(file, IMG_LoadTexture(r, (dir + "/" + file).c_str())).first;
            if (!it->second) return 1;
            d.texture = it->second;
            SDL_SetTextureBlendMode(d.texture, SDL_BLENDMODE_BLEND);
        }
        d.dst = {x * sx, y * sy, dw * sx, dh * sy};
        d.angle = angle;
        d.centre = {cx * sx, cy * sy};
        d.r = cr, d.g = cg, d.b = cb, d.a = ca;
        draws.push_back(d);
    }
    const auto pace = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(PaceMs));
    for (int f = 0; f < frames; ++f) {
        const auto start = Clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Draw& d : draws) {
            if (!d.texture) {
                SDL_SetRenderDrawColor(r, static_cast<Uint8>(d.r), static_cast<Uint8>(d.g), static_cast<Uint8>(d.b),
                                       static_cast<Uint8>(d.a));
                SDL_RenderFillRectF(r, &d.dst);
                continue;
            }
            SDL_SetTextureColorMod(d.texture, static_cast<Uint8>(d.r), static_cast<Uint8>(d.g), static_cast<Uint8>(d.b));
            SDL_SetTextureAlphaMod(d.texture, static_cast<Uint8>(d.a));
            if (d.angle == 0) SDL_RenderCopyF(r, d.texture, nullptr, &d.dst);
            else SDL_RenderCopyExF(r, d.texture, nullptr, &d.dst, d.angle, &d.centre, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(r);
        SleepUntil(start + pace);
    }
    for (auto& [name, t] : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}

// The real game dressed by the same script as the in-process rows, then left on the idle screen; against
// the bare program, alternated run by run.
int OutsideRow(const std::string& game, const std::string& shim, int rounds) {
    constexpr int Idle = 96;
    const std::string dir = TempDir("outside");
    Spawn({SelfPath(), "export", dir + "/draws"});
    const std::string script = dir + "/idle.script";
    std::ofstream(script) << DressScript() << "frames 24\nframes " << Idle + 2 << "\n";
    std::vector<std::string> args{game, "--deterministic", "--window", std::to_string(W) + "x" + std::to_string(H),
                                  "--ads", "off", "--scene", "DressUp", "--script", script};
    // More of the game's switches, to look at one difference at a time (BENCH_OUTSIDE_ARGS="--ads fill").
    if (const char* more = std::getenv("BENCH_OUTSIDE_ARGS")) {
        std::stringstream ss(more);
        for (std::string w; ss >> w;) args.push_back(w);
    }
    OutsideFrames ours, bare;
    for (int round = 0; round < rounds; ++round) {
        AddIdleFrames(UnderShim(shim, {SelfPath(), "bare-idle", dir + "/draws", std::to_string(Idle + 24), std::to_string(W),
                                       std::to_string(H)}, dir),
                      Idle, bare);
        const std::string data = dir + "/data" + std::to_string(round);
        std::vector<std::string> run = args;
        run.insert(run.end(), {"--data-dir", data, "--pictures-dir", data + "/pictures"});
        AddIdleFrames(UnderShim(shim, run, dir), Idle, ours);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    const std::string name = "idle dress-up screen, the game itself, presents timed from outside";
    const std::string base = "bare SDL2 program, same draws, same shim";
    Row(name + ": time between presents (paced, as played)", ours.between, bare.between, "ms", base);
    Row(name + ": a frame's work (that time less the sleep)", ours.work, bare.work, "ms", base);
    Row(name + ": processor time a frame", ours.cpu, bare.cpu, "ms", base);
    return 0;
}

// The frame that swaps the wheel for the dress-up screen, and the frames of tab changes.
int SwitchRows(int rounds) {
    Game game(W, H, rt::SdlOptions{}, false);
    game.engine->Scenes().LoadNow("Wheel");
    for (int i = 0; i < 10; ++i) game.TimedFrame();
    std::vector<double> swaps, tabs, bare;
    const float sx = static_cast<float>(W) / 1280.f, sy = static_cast<float>(H) / 720.f;
    // Gives the longest frame from the request until loading has ended, plus three frames more, so
    // that work the new scene does in its first frames counts as part of the switch.
    auto untilLoaded = [&] {
        double longest = 0;
        for (int guard = 0; game.engine->Scenes().Loading() && guard < 10000; ++guard)
            longest = std::max(longest, game.TimedFrame());
        for (int i = 0; i < 3; ++i) longest = std::max(longest, game.TimedFrame());
        return longest;
    };
    for (int round = 0; round < rounds; ++round) {
        // Cold each time: what the last dress-up screen left in the cache is freed first.
        game.engine->Scenes().ReleaseUnreferencedAssets();
        game.engine->Scenes().LoadScene("DressUp");
        swaps.push_back(untilLoaded());
        for (int i = 0; i < 5; ++i) game.TimedFrame();
        // Tab 1 comes last, so each tap after the first goes to a different tab from the one
        // before. A round adds eight samples to tabs but one to swaps.
        for (int tab : {2, 3, 4, 5, 6, 7, 8, 1}) {
            tabs.push_back(game.Play("tap Canvas/Tabs/Tab" + std::to_string(tab) + "\nframes 3\n"));
        }
        // Taken while the dress-up screen is still up, since both rows use that screen as their
        // baseline. After the next load the list would describe the wheel.
        const rt::SdlDrawList calls = game.backend->FrameDraws();
        for (int f = 0; f < 24; ++f) bare.push_back(BareFrame(game.backend->NativeRenderer(), calls, sx, sy));
        game.engine->Scenes().LoadScene("Wheel");
        // The way back is not recorded. It has to complete before the release below, because
        // assets the dress-up scene still refers to would not be freed and the next switch would
        // start warm.
        untilLoaded();
        game.engine->Scenes().ReleaseUnreferencedAssets();
        for (int i = 0; i < 5; ++i) game.TimedFrame();
    }
    Row("frame of the switch wheel -> dress-up (longest)", swaps, bare, "ms", "bare SDL2 dress-up frame");
    Row("frame of a tab change (longest of 3)", tabs, bare, "ms", "bare SDL2 dress-up frame");
    return 0;
}

// ---- The busy session: a child's play (bench/busy-session.script) from the girls' wheel on, every frame
// of ours followed at once by the bare loop replaying that frame's draw list, so both see the same
// machine at the same moment and the same pictures.

constexpr double Budget = 1000.0 / 24.0;  // a frame at the game's 24 a second

struct BusyFrame {
    double ours = 0, bare = 0;
    bool rebuilt = false;  // ours drew its still layer again in this frame
    bool tab = false;      // a frame of a tab change (the tap and four frames after it)
    bool swap = false;     // a frame of a scene switch (see PlayBusy)
    std::size_t cached = 0, draws = 0;
    double share = 0;
    double oursCpu = 0, bareCpu = 0;  // processor time of every thread of ours (the rasteriser's too)
    std::size_t madeAhead = 0, decodedHere = 0;  // textures made after the present; pictures decoded in the frame
};

// The clock adds up all threads of the process, so two threads busy for 10 ms advance it by 20 and
// a frame's processor time can exceed its wall time. Only differences between two readings mean
// anything.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The script cut where a tab is tapped or the scene is left, so that those frames can be told apart.
struct BusyChunk {
    std::string text;
    enum class Kind { Plain, Tab, Scene } kind = Kind::Plain;
};

std::vector<BusyChunk> BusyChunks(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "bench: cannot read %s\n", file.c_str());
        std::exit(1);
    }
    // The list starts with one plain chunk, so lines before the first cut have a place to go. That
    // chunk stays empty when the script opens with a cut.
    std::vector<BusyChunk> chunks(1);
    std::string line;
    while (std::getline(in, line)) {
        BusyChunk::Kind kind = BusyChunk::Kind::Plain;
        if (line.rfind("tap Canvas/Tabs/", 0) == 0) kind = BusyChunk::Kind::Tab;
        if (line.rfind("tap Canvas/NextButton", 0) == 0 || line.rfind("scene ", 0) == 0) kind = BusyChunk::Kind::Scene;
        // The line that causes a cut opens the new chunk, and plain lines join the current one.
        // "frames 3", "tap Canvas/Tabs/Tab2", "frames 2" become a plain chunk of one line and a
        // tab chunk of two. Joined in order, the chunks give the whole script again.
        if (kind != BusyChunk::Kind::Plain) chunks.push_back({"", kind});
        chunks.back().text += line + "\n";
    }
    return chunks;
}

std::string BusyScriptFile() {
    if (const char* f = std::getenv("BENCH_BUSY_SCRIPT")) return f;
    return std::string(DRESSUP_BENCH_DIR) + "/busy-session.script";
}

void SleepUntil(Clock::time_point t) {
    if (Clock::now() < t) std::this_thread::sleep_until(t);
}

// afterFrame: called after each frame (and its bare replay) with the frame's index; bareReplay false leaves
// the bare loop out.
std::vector<BusyFrame> PlayBusy(const rt::SdlOptions& drawing, bool paced,
                                const std::function<void(std::size_t, Game&)>& afterFrame = {}, bool bareReplay = true) {
    Game game(W, H, drawing, true);
    game.engine->Scenes().LoadNow("Wheel");
    // Deterministic frames, but the scene switch as a player's run makes it: a deterministic swap would
    // read, decode and upload the whole scene in the one frame that asks.
    game.engine->Scenes().SwapAsPlayed(true);
    const float sx = static_cast<float>(W) / 1280.f, sy = static_cast<float>(H) / 720.f;
    const auto pace = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(Budget));
    std::vector<BusyFrame> frames;
    for (const BusyChunk& chunk : BusyChunks(BusyScriptFile())) {
        app::ScriptPlayer player(*game.engine);
        player.SetPlatform(&game.services->dialogs, &game.services->ads);
        // The bare replay after each frame leaves the other threads their time.
        player.SetAwaitNap(false);
        std::string error;
        if (!player.Parse(chunk.text, error)) {
            std::fprintf(stderr, "bench: %s\n", error.c_str());
            std::exit(1);
        }
        player.Attach();
        // A scene switch's frames: those while the next scene loads, the one that swaps it in (its name
        // changes) and three after. The tap only starts the fade out, so the swap comes frames later.
        int inChunk = 0, sinceSwap = -1;
        for (int guard = 0; !player.Finished() && guard < 100000; ++guard, ++inChunk) {
            BusyFrame f;
            const std::string sceneBefore = game.engine->Scenes().CurrentName();
            const auto start = Clock::now();
            double cpu = CpuMs();
            const std::size_t aheadBefore = game.Resources().UploadedAhead(), inlineBefore = game.Resources().InlineDecodes();
            f.ours = game.TimedFrame();
            f.madeAhead = game.Resources().UploadedAhead() - aheadBefore;
            f.decodedHere = game.Resources().InlineDecodes() - inlineBefore;
            f.oursCpu = CpuMs() - cpu;
            f.rebuilt = game.backend->CacheRebuilt();
            f.cached = game.backend->CachedDraws();
            f.share = game.backend->CacheRebuiltShare();
            f.draws = game.backend->FrameDraws().size();
            if (paced) SleepUntil(start + pace);
            if (bareReplay) {
                const auto bareStart = Clock::now();
                cpu = CpuMs();
                f.bare = BareFrame(game.backend->NativeRenderer(), game.backend->FrameDraws(), sx, sy);
                f.bareCpu = CpuMs() - cpu;
                if (paced) SleepUntil(bareStart + pace);
            }
            if (chunk.kind == BusyChunk::Kind::Tab) f.tab = inChunk < 5;
            if (chunk.kind == BusyChunk::Kind::Scene) {
                if (game.engine->Scenes().CurrentName() != sceneBefore) sinceSwap = 0;
                else if (sinceSwap >= 0) ++sinceSwap;
                f.swap = game.engine->Scenes().Loading() || (sinceSwap >= 0 && sinceSwap <= 3);
            }
            frames.push_back(f);
            if (afterFrame) afterFrame(frames.size() - 1, game);
        }
        game.engine->SetInputHook({});
        game.engine->SetEndOfFrameHook({});
        if (player.Failed()) {
            std::fprintf(stderr, "bench: %s\n", player.Failure().c_str());
            std::exit(1);
        }
    }
    return frames;
}

// One figure of ours and of the bare loop, as a row whose p99 columns say nothing.
void FigureRow(const std::string& name, double ours, double bare, const std::string& unit, const std::string& baseline) {
    // The dashes keep the count of eight columns that Aggregate asks for, and it leaves them out
    // of its p99 figures.
    std::printf("row\t%s\t%.4f\t-\t%.4f\t-\t%s\t%s\n", name.c_str(), ours, bare, unit.c_str(), baseline.c_str());
    std::fflush(stdout);
}

// config: "as shipped", or one change of the drawing left out (see BusyDrawing).
int BusyRows(const std::string& config, bool paced) {
    rt::SdlOptions drawing;
    std::string label;
    if (config == "ours") label = "";
    else if (config == "nocache") { drawing.cacheStill = false; label = ", no still cache"; }
    else if (config == "eager") { drawing.cacheSettleFrames = 1; label = ", cached after 1 still frame"; }
    else if (config == "blended") { drawing.opaqueUnblended = false; label = ", opaque pictures blended"; }
    else if (config == "sameframe") { drawing.cacheUseLater = false; label = ", window cleared before the cache is drawn"; }
    else if (config == "filtered") { drawing.cacheNearestCopy = false; label = ", cache copied filtered"; }
    else if (config == "whole") { drawing.cachePartial = false; label = ", cache redrawn whole"; }
    else if (config == "before") {
        drawing.cacheSettleFrames = 1;
        drawing.opaqueUnblended = false;
        drawing.cacheUseLater = false;
        drawing.cacheNearestCopy = false;
        drawing.cachePartial = false;
        label = ", drawing as before";
    } else {
        std::fprintf(stderr, "bench: no busy configuration %s\n", config.c_str());
        return 2;
    }
    const std::vector<BusyFrame> frames = PlayBusy(drawing, paced);
    // Every frame's figures, for a closer look: BENCH_BUSY_FRAMES=FILE.
    if (const char* dump = std::getenv("BENCH_BUSY_FRAMES")) {
        std::ofstream out(dump);
        for (std::size_t i = 0; i < frames.size(); ++i)
            out << i << "\t" << frames[i].ours << "\t" << frames[i].bare << "\t" << frames[i].rebuilt << "\t"
                << (frames[i].swap || frames[i].tab) << "\t" << frames[i].cached << "\t" << frames[i].draws << "\t" << frames[i].oursCpu
                << "\t" << frames[i].bareCpu << "\t" << frames[i].share << "\t" << frames[i].madeAhead << "\t"
                << frames[i].decodedHere << "\n";
    }
    std::vector<double> ours, bare, rebuiltOurs, rebuiltBare, swapOurs, swapBare, tabOurs, tabBare;
    int oursOver = 0, bareOver = 0;
    for (const BusyFrame& f : frames) {
        ours.push_back(f.ours);
        bare.push_back(f.bare);
        oursOver += f.ours > Budget;
        bareOver += f.bare > Budget;
        if (f.rebuilt) {
            rebuiltOurs.push_back(f.ours);
            rebuiltBare.push_back(f.bare);
        }
        if (f.swap) {
            swapOurs.push_back(f.ours);
            swapBare.push_back(f.bare);
        }
        if (f.tab) {
            tabOurs.push_back(f.ours);
            tabBare.push_back(f.bare);
        }
    }
    const std::string name = std::string("busy session (") + std::to_string(frames.size()) + " frames, " +
                             (paced ? "paced" : "unpaced") + label + "): ";
    const std::string base = "bare SDL2 replay, same frames";
    Row(name + "median frame", ours, bare, "ms", base);
    FigureRow(name + "p95 frame", Quantile(ours, 0.95), Quantile(bare, 0.95), "ms", base);
    FigureRow(name + "p99 frame", Quantile(ours, 0.99), Quantile(bare, 0.99), "ms", base);
    FigureRow(name + "longest frame", Quantile(ours, 1), Quantile(bare, 1), "ms", base);
    FigureRow(name + "frames over 41.7 ms", oursOver, bareOver, "frames", base);
    // Processor time of all of our threads (the rasteriser's too): what the frame cost on a machine
    // shared with other work, where waiting for a core stretches the wall time of both sides.
    std::vector<double> oursCpu, bareCpu, rebuiltOursCpu, rebuiltBareCpu;
    for (const BusyFrame& f : frames) {
        oursCpu.push_back(f.oursCpu);
        bareCpu.push_back(f.bareCpu);
        if (f.rebuilt) {
            rebuiltOursCpu.push_back(f.oursCpu);
            rebuiltBareCpu.push_back(f.bareCpu);
        }
    }
    Row(name + "processor time a frame", oursCpu, bareCpu, "ms", base);
    if (config == "nocache") return 0;
    FigureRow(name + "frames that rebuild the cache", static_cast<double>(rebuiltOurs.size()), 0, "frames",
              "(the bare loop has no cache)");
    if (!rebuiltOurs.empty()) {
        Row(name + "a frame that rebuilds the cache", rebuiltOurs, rebuiltBare, "ms", base);
        Row(name + "processor time of a frame that rebuilds the cache", rebuiltOursCpu, rebuiltBareCpu, "ms", base);
    }
    FigureRow(name + "longest frame of a tab change", Quantile(tabOurs, 1), Quantile(tabBare, 1), "ms", base);
    FigureRow(name + "longest frame of the scene switch", Quantile(swapOurs, 1), Quantile(swapBare, 1), "ms", base);
    return 0;
}

// ---- A frame's draw list with where its pictures and strings came from, for bare programs that load and
// draw the same frame themselves. One record a line, fields split by tabs:
//     window W H SCALEX SCALEY
//     picture ID FILE                                      (a PNG, decoded with SDL2_image)
//     text ID POINTSIZE WRAP ALIGN BOLD EMBOLDEN FONTFILE TEXT (TEXT with \n, \t and \\ escaped)
//     draw ID X Y W H ANGLE CX CY R G B A                  (canvas pixels; ID 0: a filled rectangle)

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out;
}

std::string Unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return out;
}

// Writes the frame last presented; its pictures only, or every sprite the game holds (holdAll).
void WriteFrameList(Game& game, int w, int h, const std::string& file, bool holdAll) {
    const rt::SdlDrawList& calls = game.backend->FrameDraws();
    std::map<std::uint64_t, std::string> pictures;
    for (const auto& [id, path] : game.Resources().SpriteFiles()) pictures[id] = path;
    std::map<std::uint64_t, const rt::SdlText::RenderedText*> texts;
    const std::vector<rt::SdlText::RenderedText> rendered = game.backend->Text().RenderedTexts();
    for (const auto& t : rendered) texts[t.id] = &t;
    std::ofstream out(file);
    out << "window\t" << w << "\t" << h << "\t" << static_cast<float>(w) / 1280.f << "\t"
        << static_cast<float>(h) / 720.f << "\n";
    std::set<std::uint64_t> listed;
    auto list = [&](std::uint64_t id) {
        if (!id || !listed.insert(id).second) return;
        if (auto p = pictures.find(id); p != pictures.end()) {
            out << "picture\t" << id << "\t" << p->second << "\n";
        } else if (auto t = texts.find(id); t != texts.end()) {
            const auto& r = *t->second;
            out << "text\t" << id << "\t" << r.pointSize << "\t" << r.wrap << "\t" << static_cast<int>(r.align) << "\t"
                << r.bold << "\t" << r.emboldened << "\t" << r.file << "\t" << Escaped(r.text) << "\n";
        } else {
            std::fprintf(stderr, "bench: a draw of texture %llu from neither a sprite nor a string\n",
                         static_cast<unsigned long long>(id));
            std::exit(1);
        }
    };
    if (holdAll)
        for (const auto& [id, path] : pictures) list(id);
    for (const rt::SdlDrawCall& c : calls) list(c.texture ? c.id : 0);
    for (const rt::SdlDrawCall& c : calls)
        out << "draw\t" << (c.texture ? c.id : 0) << "\t" << c.dst.x << "\t" << c.dst.y << "\t" << c.dst.w << "\t"
            << c.dst.h << "\t" << c.angle << "\t" << c.cx << "\t" << c.cy << "\t" << int(c.r) << "\t" << int(c.g) << "\t"
            << int(c.b) << "\t" << int(c.a) << "\n";
}

// The first frame of a scene as the game shows it at start (1280x720, deterministic), as a list.
int FirstFrameList(const std::string& scene, const std::string& file) {
    Game game(1280, 720, rt::SdlOptions{}, true);
    game.engine->Scenes().LoadNow(scene.empty() ? game.engine->Scenes().BuildList().front() : scene);
    game.TimedFrame();
    WriteFrameList(game, 1280, 720, file, false);
    return 0;
}

// A bare SDL2 program: a window and renderer like ours, then what a list names loaded the plain way
// (each PNG decoded with SDL2_image, each string rendered with SDL2_ttf from its font file, opened once a
// size), its draws drawn at the window's size (every picture blended), one frame presented, gone.
// Without a list: one cleared frame. Every texture stays until the end (what a memory figure needs).
int BareFrameProgram(int w, int h, const std::string& listFile) {
    struct Line {
        std::vector<std::string> f;
    };
    std::vector<Line> lines;
    if (!listFile.empty()) {
        std::ifstream in(listFile);
        if (!in) return 1;
        std::string line;
        while (std::getline(in, line)) {
            Line l;
            std::stringstream ss(line);
            std::string c;
            while (std::getline(ss, c, '\t')) l.f.push_back(c);
            if (!l.f.empty()) lines.push_back(std::move(l));
        }
    }
    float sx = 1, sy = 1;
    for (const Line& l : lines)
        if (l.f[0] == "window" && l.f.size() == 5) {
            w = std::atoi(l.f[1].c_str());
            h = std::atoi(l.f[2].c_str());
            sx = std::stof(l.f[3]);
            sy = std::stof(l.f[4]);
        }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (!std::getenv("DISPLAY")) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!r) return 1;
    std::map<std::uint64_t, SDL_Texture*> textures;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    bool ttf = false;
    std::vector<const Line*> draws;
    for (const Line& l : lines) {
        if (l.f[0] == "picture" && l.f.size() == 3) {
            SDL_Surface* s = IMG_Load(l.f[2].c_str());
            if (!s) return 1;
            textures[std::stoull(l.f[1])] = SDL_CreateTextureFromSurface(r, s);
            SDL_FreeSurface(s);
        } else if (l.f[0] == "text" && l.f.size() == 9) {
            if (!ttf && TTF_Init() != 0) return 1;
            ttf = true;
            const int size = std::atoi(l.f[2].c_str());
            TTF_Font*& font = fonts[{l.f[7] + (l.f[6] == "1" ? ":bold" : ""), size}];
            if (!font) font = TTF_OpenFont(l.f[7].c_str(), size);
            if (!font) return 1;
            if (l.f[6] == "1") TTF_SetFontStyle(font, TTF_STYLE_BOLD);
            const int align = std::atoi(l.f[4].c_str());
            TTF_SetFontWrappedAlign(font, align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                          : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                       : TTF_WRAPPED_ALIGN_LEFT);
            SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, Unescaped(l.f[8]).c_str(), SDL_Color{255, 255, 255, 255},
                                                            static_cast<Uint32>(std::atoi(l.f[3].c_str())));
            if (!s) return 1;
            textures[std::stoull(l.f[1])] = SDL_CreateTextureFromSurface(r, s);
            SDL_FreeSurface(s);
        } else if (l.f[0] == "draw" && l.f.size() == 13) {
            draws.push_back(&l);
        }
    }
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Line* l : draws) {
        const auto& f = l->f;
        auto num = [&](int i) { return std::stof(f[static_cast<std::size_t>(i)]); };
        auto byte = [&](int i) { return static_cast<Uint8>(std::atoi(f[static_cast<std::size_t>(i)].c_str())); };
        const SDL_FRect d{num(2) * sx, num(3) * sy, num(4) * sx, num(5) * sy};
        SDL_Texture* t = textures[std::stoull(f[1])];
        if (!t) {
            SDL_SetRenderDrawColor(r, byte(9), byte(10), byte(11), byte(12));
            SDL_RenderFillRectF(r, &d);
            continue;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(t, byte(9), byte(10), byte(11));
        SDL_SetTextureAlphaMod(t, byte(12));
        if (num(6) == 0) {
            SDL_RenderCopyF(r, t, nullptr, &d);
        } else {
            const SDL_FPoint p{num(7) * sx, num(8) * sy};
            SDL_RenderCopyExF(r, t, nullptr, &d, num(6), &p, SDL_FLIP_NONE);
        }
    }
    SDL_RenderPresent(r);
    // The peak of this program's own memory: a spawned child's rusage also counts the memory of the
    // process that started it (the kernel keeps the old high-water mark across exec).
    if (const char* peakFile = std::getenv("BENCH_PEAK_FILE")) {
        std::ifstream status("/proc/self/status");
        std::ofstream out(peakFile);
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0) out << std::atol(line.c_str() + 6) << "\n";
    }
    for (auto& [id, t] : textures)
        if (t) SDL_DestroyTexture(t);
    for (auto& [key, font] : fonts) TTF_CloseFont(font);
    if (ttf) TTF_Quit();
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}

// Peak memory of the dressed dress-up screen against a bare SDL2 program that loads every sprite the
// screen holds as a texture, keeps them all and draws the same frame.
int MemoryRow() {
    std::vector<double> ours, base;
    const std::string dir = TempDir("memory");
    const std::string list = dir + "/frame.txt";
    {
        Game game(W, H, rt::SdlOptions{}, true);
        game.engine->Scenes().LoadNow("DressUp");
        game.Play(DressScript());
        for (int i = 0; i < 24; ++i) game.TimedFrame();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        ours.push_back(static_cast<double>(usage.ru_maxrss) / 1024.0);
        WriteFrameList(game, W, H, list, true);
    }
    const std::string peakFile = dir + "/peak.txt";
    setenv("BENCH_PEAK_FILE", peakFile.c_str(), 1);
    Spawn({SelfPath(), "bare-frame", list});
    unsetenv("BENCH_PEAK_FILE");
    long bareKb = 0;
    std::ifstream peak(peakFile);
    if (!(peak >> bareKb)) {
        std::fprintf(stderr, "bench: the bare program told no peak memory\n");
        return 1;
    }
    base.push_back(static_cast<double>(bareKb) / 1024.0);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    Row("peak memory, dressed dress-up", ours, base, "MiB", "bare SDL2 holding the same sprites, same frame");
    return 0;
}

// A bare SDL2 program: a window and renderer like ours, one cleared frame presented, gone.
int BareStart(int w, int h) { return BareFrameProgram(w, h, ""); }

// Launch to the first present, and launch to exit after it: the game against a bare program that loads and
// draws the same first frame (its pictures, and its strings from the same font file), and against one that
// only clears and presents a frame.
int StartRows(const std::string& game, int rounds) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string data = TempDir("start");
    const std::string menuList = data + "-menu.txt", dressupList = data + "-dressup.txt";
    Spawn({SelfPath(), "first-frame", "", menuList});
    Spawn({SelfPath(), "first-frame", "DressUp", dressupList});
    struct Side {
        std::vector<double> present, exit;
        void Run(const std::vector<std::string>& args) {
            double first = 0;
            exit.push_back(Spawn(args, &first));
            present.push_back(first);
        }
    } menu, dressup, bare, bareMenu, bareDressup;
    for (int round = 0; round < rounds; ++round) {
        bare.Run({SelfPath(), "bare-start", "1280", "720"});
        bareMenu.Run({SelfPath(), "bare-frame", menuList});
        menu.Run({game, "--headless", "--deterministic", "--frames", "1", "--data-dir", data});
        bareDressup.Run({SelfPath(), "bare-frame", dressupList});
        dressup.Run({game, "--headless", "--deterministic", "--frames", "1", "--data-dir", data, "--scene", "DressUp"});
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    std::filesystem::remove(menuList, ec);
    std::filesystem::remove(dressupList, ec);
    const std::string same = "bare SDL2 start loading and drawing the same first frame";
    Row("start-up to first present, scene 0", menu.present, bareMenu.present, "ms", same);
    Row("start-up to first present, dress-up", dressup.present, bareDressup.present, "ms", same);
    Row("start-up to first present, scene 0, against an empty program", menu.present, bare.present, "ms",
        "bare SDL2 start, one cleared frame");
    Row("launch to exit after the first frame, scene 0", menu.exit, bareMenu.exit, "ms", same);
    Row("launch to exit after the first frame, dress-up", dressup.exit, bareDressup.exit, "ms", same);
    return 0;
}

// A durable save through the data folder against the same system calls made by hand.
int SaveRow(int rounds) {
    const std::string dir = TempDir("save");
    std::string bytes;
    // Adds whole lines until the text has reached 6000 bytes, so it ends slightly above that and
    // both sides write the same content.
    for (int i = 0; bytes.size() < 6000; ++i) bytes += "{\"look\": " + std::to_string(i) + ", \"items\": [1, 2, 3, 4, 5, 6, 7, 8]},\n";
    rt::desktop::FileDataFolder folder(dir);
    std::vector<double> ours, bare;
    for (int round = 0; round < rounds; ++round) {
        auto start = Clock::now();
        folder.WriteAllText(dir + "/album.json", bytes);
        ours.push_back(Ms(Clock::now() - start));
        start = Clock::now();
        const std::string tmp = dir + "/.bare.tmp", path = dir + "/bare.json";
        const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The order makes the save durable: the content is forced to disk before the rename gives
        // it its final name, so a power cut cannot leave that name on a half-written file. The
        // chain stops at the first failure, and a short write counts as one.
        if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || fsync(fd) != 0 ||
            close(fd) != 0 || rename(tmp.c_str(), path.c_str()) != 0)
            return 1;
        // The rename is a change to the folder, so the folder needs its own fsync before the new
        // name is sure to survive a power cut.
        const int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
        if (dfd < 0 || fsync(dfd) != 0 || close(dfd) != 0) return 1;
        bare.push_back(Ms(Clock::now() - start));
    }
    // What the tap's frame pays when the save is written on the data folder's thread.
    std::vector<double> later;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        folder.WriteAllTextLater(dir + "/album-later.json", bytes);
        later.push_back(Ms(Clock::now() - start));
        // Outside the timing on purpose: the row shows only what the calling frame pays. Waiting
        // here also means that the next call does not find an earlier write still under way.
        folder.FinishWrites();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    Row("save of 6 KB (durable)", ours, bare, "ms", "write, fsync, rename, folder fsync");
    Row("save of 6 KB, the frame's share (written later)", later, bare, "ms", "write, fsync, rename, folder fsync");
    return 0;
}

// The art pipeline against re-encoding what it wrote with as many threads.
int ArtgenRow(const std::string& artgen) {
    const std::string out = TempDir("art");
    std::vector<double> ours{Spawn({artgen, "--out", out})}, base;
    std::vector<std::string> files;
    // The list is complete before any thread starts, so the .again.png files written below are not
    // picked up and encoded a second time.
    for (const auto& e : std::filesystem::recursive_directory_iterator(out))
        if (e.path().extension() == ".png") files.push_back(e.path().string());
    cpu_set_t set;
    // Counts the processors this process may run on, which can be fewer than the machine has. The
    // spawned generator inherits the same limit.
    sched_getaffinity(0, sizeof set, &set);
    const int threads = std::max(1, CPU_COUNT(&set));
    const auto start = Clock::now();
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            // The shared counter hands every index to exactly one thread. With 3 files and 2
            // threads, the threads start on 0 and 1, the first to finish takes 2, and the values 3
            // and 4 end the two loops. Quick threads thus take over work from those held up by
            // large pictures.
            for (std::size_t i = next++; i < files.size(); i = next++) {
                if (SDL_Surface* s = IMG_Load(files[i].c_str())) {
                    IMG_SavePNG(s, (files[i] + ".again.png").c_str());
                    SDL_FreeSurface(s);
                }
            }
        });
    for (auto& t : pool) t.join();
    base.push_back(Ms(Clock::now() - start));
    std::error_code ec;
    std::filesystem::remove_all(out, ec);
    Row("art generation (" + std::to_string(files.size()) + " pictures)", ours, base, "ms",
        "decode + encode the same PNGs");
    return 0;
}

// ---- The engine alone: no drawing at all (the headless backend).

class BenchStepper : public rt::Component {
public:
    // Registered as a field in EngineRows, so the scene text of the load test can set it to 2.
    float speed = 1;
    float x = 0;
    void OnStep() override { x += speed; }
};

class BenchRoutines : public rt::Component {
public:
    int resumed = 0;
    void OnFirstEnabled() override { StartRoutine(Loop()); }
    // The routine never ends by itself. Each resumption adds one and then waits for the next
    // frame, so a frame's cost is one resumption per component.
    rt::Routine Loop() {
        while (true) {
            ++resumed;
            co_await rt::NextFrame{};
        }
    }
};

// The baseline calls Step through pointers to this base, so it pays for a real virtual call. The
// virtual destructor is needed because the objects are deleted through the same pointers.
struct BareStep {
    virtual ~BareStep() = default;
    virtual void Step() = 0;
};
struct BareStepper : BareStep {
    float speed = 1, x = 0;
    void Step() override { x += speed; }
};

// Times Frame alone. The engines measured here are built without a backend, so there is no drawing
// to wait for.
std::vector<double> TimeFrames(rt::Engine& engine, int frames) {
    std::vector<double> out;
    for (int f = 0; f < frames; ++f) {
        const auto start = Clock::now();
        engine.Frame();
        out.push_back(Ms(Clock::now() - start));
    }
    return out;
}

// Four tests, each with an engine of its own in its own block, so the objects of one test are gone
// before the next is timed. This mode builds no Game, which is why it registers the game's types
// itself.
int EngineRows(int rounds) {
    static bool registered = false;
    if (!registered) {
        rt::Registry::Global().Register<BenchStepper>("BenchStepper").Field("speed", &BenchStepper::speed);
        rt::Registry::Global().Register<BenchRoutines>("BenchRoutines");
        app::RegisterGameTypes();
    }
    registered = true;
    rt::Log::SetEcho(false);
    constexpr int Objects = 5000, RoutineCount = 2000, Buttons = 400, Frames = 60;
    {
        rt::EngineOptions eo;
        eo.deterministic = true;
        eo.pace = false;
        rt::Engine engine(eo);
        for (int i = 0; i < Objects; ++i)
            engine.CreateObject("o" + std::to_string(i))->AddComponent<BenchStepper>();
        // One frame runs before the timing, so the work of enabling 5000 new components is not
        // counted as stepping.
        engine.Frame();
        std::vector<std::unique_ptr<BareStep>> bare;
        for (int i = 0; i < Objects; ++i) bare.push_back(std::make_unique<BareStepper>());
        std::vector<double> ours, base;
        for (int round = 0; round < rounds; ++round) {
            for (int f = 0; f < Frames; ++f) {
                const auto start = Clock::now();
                for (auto& b : bare) b->Step();
                base.push_back(Ms(Clock::now() - start));
            }
            for (double v : TimeFrames(engine, Frames)) ours.push_back(v);
        }
        Row("engine: frame of 5000 objects stepping", ours, base, "ms", "virtual call per object");
    }
    {
        rt::EngineOptions eo;
        eo.deterministic = true;
        eo.pace = false;
        rt::Engine engine(eo);
        for (int i = 0; i < RoutineCount; ++i)
            engine.CreateObject("r" + std::to_string(i))->AddComponent<BenchRoutines>();
        engine.Frame();
        std::vector<std::function<void()>> bare;
        int resumed = 0;
        // The lambdas refer to a local counter, declared before the loop and alive until the last
        // call. The increment matches what one resumption does in BenchRoutines.
        for (int i = 0; i < RoutineCount; ++i) bare.push_back([&resumed] { ++resumed; });
        std::vector<double> ours, base;
        for (int round = 0; round < rounds; ++round) {
            for (int f = 0; f < Frames; ++f) {
                const auto start = Clock::now();
                for (auto& b : bare) b();
                base.push_back(Ms(Clock::now() - start));
            }
            for (double v : TimeFrames(engine, Frames)) ours.push_back(v);
        }
        Row("engine: frame of 2000 routines resuming", ours, base, "ms", "std::function call each");
    }
    {
        rt::EngineOptions eo;
        eo.deterministic = true;
        eo.pace = false;
        rt::Engine engine(eo);
        int clicks = 0;
        for (int i = 0; i < Buttons; ++i) {
            rt::GameObject* o = engine.CreateObject("b" + std::to_string(i));
            // Twenty buttons a row, 50 apart across and 25 apart up, in 20 rows: button 0 is
            // centred on (100, 100) and button 399 on (1050, 575). At 48 x 24 they do not overlap.
            o->SetPosition({static_cast<float>(100 + (i % 20) * 50), static_cast<float>(100 + (i / 20) * 25), 0});
            o->SetSize({48, 24});
            o->AddComponent<rt::Image>();
            o->AddComponent<rt::Button>()->AddListener([&clicks] { ++clicks; });
        }
        engine.Frame();
        struct BareButton {
            float x, y, w, h;
            std::function<void()> click;
        };
        std::vector<BareButton> bare;
        // Half of 48 x 24 is taken off each centre, so 100 becomes 76 across and 88 up.
        for (int i = 0; i < Buttons; ++i)
            bare.push_back({static_cast<float>(76 + (i % 20) * 50), static_cast<float>(88 + (i / 20) * 25), 48, 24,
                            [&clicks] { ++clicks; }});  // the same boxes, corner first
        bool down = false;
        // The engine receives one event a frame, Down and Up in turn, so a full click spans two
        // frames. The point (600, 300) is the centre of button 170, in column 10 of row 8.
        engine.SetInputHook([&down](rt::InputState& in) {
            down = !down;
            in.pointer.push_back({down ? rt::PointerEvent::Type::Down : rt::PointerEvent::Type::Up, {600, 300}});
        });
        std::vector<double> ours, base;
        for (int round = 0; round < rounds; ++round) {
            for (int f = 0; f < Frames; ++f) {
                const auto start = Clock::now();
                // A press and a release: both find the topmost box under the pointer, back to front.
                for (int k = 0; k < 2; ++k)
                    for (auto it = bare.rbegin(); it != bare.rend(); ++it)
                        if (600 >= it->x && 600 < it->x + it->w && 300 >= it->y && 300 < it->y + it->h) {
                            // The click fires on the second pass only, the release. Searching from
                            // the back, each pass tests 230 boxes, from 399 down to 170.
                            if (k == 1) it->click();
                            break;
                        }
                base.push_back(Ms(Clock::now() - start));
            }
            for (double v : TimeFrames(engine, Frames)) ours.push_back(v);
        }
        Row("engine: frame with a tap among 400 buttons", ours, base, "ms", "hit test loop");
    }
    {
        std::string text = "{\"objects\": [";
        // Each of the 2000 entries carries one child, which gives the 4000 objects of the row
        // name. The comma is written before every entry except the first, so the JSON has none
        // left over at the end.
        for (int i = 0; i < 2000; ++i)
            text += std::string(i ? "," : "") + "{\"name\": \"o" + std::to_string(i) + "\", \"position\": [" +
                    std::to_string(i % 100) + ", 5], \"size\": [20, 20], \"components\": [{\"type\": \"BenchStepper\", "
                    "\"speed\": 2}], \"children\": [{\"name\": \"c\", \"components\": [{\"type\": \"Image\"}]}]}";
        text += "]}";
        rt::EngineOptions eo;
        eo.deterministic = true;
        eo.pace = false;
        rt::Engine engine(eo);
        std::vector<double> ours, base;
        for (int round = 0; round < rounds; ++round) {
            for (int k = 0; k < 3; ++k) {
                auto start = Clock::now();
                std::string error;
                // The baseline parses the same text that LoadFromText is given next, so the ratio
                // tells how the whole load compares with reading the text alone.
                auto v = rt::ParseValue(text, &error);
                base.push_back(Ms(Clock::now() - start));
                if (!v) return 1;
                start = Clock::now();
                engine.Scenes().LoadFromText(text, "bench", true);
                ours.push_back(Ms(Clock::now() - start));
            }
        }
        Row("engine: scene load of 4000 objects", ours, base, "ms", "parse the file only");
    }
    return 0;
}

// ---- The same sprite scene for other runtimes: each draw's picture as a PNG and its place.

// A texture's pixels as a PNG, read back through a target of its size, unblended.
void SavePicture(SDL_Renderer* r, SDL_Texture* texture, const std::string& path) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_SetRenderTarget(r, t);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_BlendMode was;
    SDL_GetTextureBlendMode(texture, &was);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopy(r, texture, nullptr, nullptr);
    SDL_SetTextureBlendMode(texture, was);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
    SDL_SetRenderTarget(r, nullptr);
    SDL_DestroyTexture(t);
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

// Writes the pictures of calls not written yet into dir (named by texture id in written) and one line a
// draw: picture (or - for a filled rectangle), place, turn and colour, in canvas pixels.
void WriteDraws(SDL_Renderer* r, const rt::SdlDrawList& calls, const std::string& dir,
                std::map<std::uint64_t, std::string>& written, std::ostream& list) {
    for (const rt::SdlDrawCall& c : calls) {
        std::string file = "-";
        if (c.texture) {
            auto it = written.find(c.id);
            if (it == written.end()) {
                const std::string name = "t" + std::to_string(written.size()) + ".png";
                SavePicture(r, c.texture, dir + "/" + name);
                it = written.emplace(c.id, name).first;
            }
            file = it->second;
        }
        list << file << " " << c.dst.x << " " << c.dst.y << " " << c.dst.w << " " << c.dst.h << " " << c.angle << " "
             << c.cx << " " << c.cy << " " << int(c.r) << " " << int(c.g) << " " << int(c.b) << " " << int(c.a) << "\n";
    }
}

int ExportDraws(const std::string& dir) {
    Game game(W, H, rt::SdlOptions{}, true);
    game.engine->Scenes().LoadNow("DressUp");
    game.Play(DressScript());
    game.TimedFrame();
    std::filesystem::create_directories(dir);
    const rt::SdlDrawList calls = game.backend->FrameDraws();
    std::map<std::uint64_t, std::string> written;
    std::ofstream list(dir + "/draws.txt");
    list << W << " " << H << " " << 1280 << " " << 720 << "\n";
    WriteDraws(game.backend->NativeRenderer(), calls, dir, written, list);
    std::printf("bench: %zu draws, %zu pictures in %s\n", calls.size(), written.size(), dir.c_str());
    return 0;
}

// Our frame of that scene for the peers row, against the bare loop as everywhere.
int PeerOurs(int rounds, int frames) {
    Game game(W, H, rt::SdlOptions{}, true);
    game.engine->Scenes().LoadNow("DressUp");
    game.Play(DressScript());
    for (int i = 0; i < 10; ++i) game.TimedFrame();
    std::vector<double> ours;
    for (int round = 0; round < rounds; ++round)
        for (int f = 0; f < frames; ++f) ours.push_back(game.TimedFrame());
    // One sample line for the peers to stand against.
    std::printf("ours\t%.4f\t%.4f\n", Quantile(ours, 0.5), Quantile(ours, 0.99));
    return 0;
}

// ---- The busy session against the peers: ours plays it, and every 24 frames each peer program replays
// those same frames from their draw lists and pictures, written as ours drew them. The frames are those of
// this very run: the session waits for the saves' dialogs, and how many frames that takes follows the
// machine, so a list exported in another run would part from ours there.

bool ReadLine(FILE* f, std::string& line) {
    char* buf = nullptr;
    std::size_t cap = 0;
    const ssize_t n = getline(&buf, &cap, f);
    if (n >= 0) line.assign(buf, static_cast<std::size_t>(n));
    std::free(buf);
    if (n < 0) return false;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return true;
}

// A peer program driven through its standard input and output: it answers "ready <TAB> NAME" once its
// window is open, then "play FILE" (a turn's frames: "W H CW CH FRAMES", then for each frame "frame DRAWS"
// and its draw lines as in draws.txt) with "done" and the milliseconds of each frame, each waited for to
// its end (one pixel read back). It loads the pictures a turn brings before it times any frame.
struct Peer {
    std::string name;
    pid_t pid = -1;
    FILE* to = nullptr;
    FILE* from = nullptr;
    std::vector<double> times;
    bool alive = false;

    bool Start(const std::vector<std::string>& args) {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0) return false;
        if (pipe2(out, O_CLOEXEC) != 0) {
            close(in[0]);
            close(in[1]);
            return false;
        }
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        if (rc != 0) {
            close(in[1]);
            close(out[0]);
            pid = -1;
            return false;
        }
        to = fdopen(in[1], "w");
        from = fdopen(out[0], "r");
        std::string line;
        while (ReadLine(from, line)) {
            if (line.rfind("ready\t", 0) != 0) continue;  // whatever else the program prints
            name = line.substr(6);
            alive = true;
            return true;
        }
        return false;
    }
    bool Play(const std::string& file, std::size_t frames) {
        if (!alive) return false;
        std::fprintf(to, "play %s\n", file.c_str());
        std::string line;
        alive = std::fflush(to) == 0;
        while (alive && (alive = ReadLine(from, line)) && line.rfind("done", 0) != 0) {
        }
        if (!alive) return false;
        std::stringstream ss(line.substr(4));
        std::size_t got = 0;
        for (double ms = 0; ss >> ms; ++got) times.push_back(ms);
        alive = got == frames;
        return alive;
    }
    void Stop() {
        if (to) std::fclose(to);  // its end of input: the program leaves
        if (from) std::fclose(from);
        to = from = nullptr;
        int status = 0;
        if (pid > 0) waitpid(pid, &status, 0);
        pid = -1;
    }
};

// Ours as shipped, unpaced, against each peer on the same frames. The programs take turns every 24 frames
// (ours, then each peer on those frames, the peers' order swapped each turn), so that a load that comes and
// goes on a shared machine falls on all of them alike; a whole session each, one after the other, would put
// a minute or more between them. Each window stands clear of the others on a screen three windows high
// (ours centred, SFML above, LOVE below), so none is covered and every present copies a whole window.
// Like the bare replay, the peers hold a frame's pictures before they draw it; ours makes its own textures
// within its frames. Writing the pictures and lists happens between ours' frames, outside their times.
int BusyPeers(const std::string& dir, const std::string& sfml, const std::string& loveDir) {
    std::signal(SIGPIPE, SIG_IGN);
    std::filesystem::create_directories(dir);
    std::vector<Peer> peers;
    auto start = [&](const std::vector<std::string>& args) {
        Peer p;
        if (p.Start(args)) {
            peers.push_back(p);
        } else {
            std::fprintf(stderr, "bench: %s did not start; its busy rows are left out\n", args[0].c_str());
            p.Stop();
        }
    };
    const std::string w = std::to_string(W), h = std::to_string(H);
    if (sfml != "-") start({sfml, "--busy", w, h, "0"});
    if (loveDir != "-") start({"love", loveDir, "--busy", w, h, std::to_string(2 * H)});
    constexpr std::size_t Turn = 24;
    std::map<std::uint64_t, std::string> written;
    std::ostringstream turnDraws;
    turnDraws.precision(9);
    std::size_t inTurn = 0, turn = 0;
    auto peersPlay = [&] {
        const std::string file = dir + "/turn" + std::to_string(turn) + ".txt";
        {
            std::ofstream out(file);
            out << W << " " << H << " " << 1280 << " " << 720 << " " << inTurn << "\n" << turnDraws.str();
        }
        for (std::size_t k = 0; k < peers.size(); ++k) {
            Peer& p = peers[(turn + k) % peers.size()];
            if (p.alive && !p.Play(file, inTurn))
                std::fprintf(stderr, "bench: %s stopped answering; its busy rows are left out\n", p.name.c_str());
        }
        turnDraws.str("");
        inTurn = 0;
        ++turn;
    };
    const std::vector<BusyFrame> frames = PlayBusy(
        rt::SdlOptions{}, false,
        [&](std::size_t, Game& game) {
            const rt::SdlDrawList& calls = game.backend->FrameDraws();
            turnDraws << "frame " << calls.size() << "\n";
            WriteDraws(game.backend->NativeRenderer(), calls, dir, written, turnDraws);
            if (++inTurn == Turn) peersPlay();
        },
        false);
    if (inTurn > 0) peersPlay();
    for (Peer& p : peers) p.Stop();
    std::vector<double> ours;
    for (const BusyFrame& f : frames) ours.push_back(f.ours);
    auto over = [](const std::vector<double>& v) {
        return static_cast<double>(std::count_if(v.begin(), v.end(), [](double ms) { return ms > Budget; }));
    };
    for (const Peer& p : peers) {
        if (!p.alive || p.times.size() != ours.size()) continue;
        const std::string name = "busy session against " + p.name + " (same frames): ";
        const std::string base = p.name + ", same frames";
        Row(name + "median frame", ours, p.times, "ms", base);
        FigureRow(name + "p95 frame", Quantile(ours, 0.95), Quantile(p.times, 0.95), "ms", base);
        FigureRow(name + "p99 frame", Quantile(ours, 0.99), Quantile(p.times, 0.99), "ms", base);
        FigureRow(name + "frames over 41.7 ms", over(ours), over(p.times), "frames", base);
    }
    return 0;
}

// How much of each frame of the dressed dress-up screen the still cache serves, and where frames first differ.
int CacheReport(int frames) {
    Game game(W, H, rt::SdlOptions{}, true);
    game.engine->Scenes().LoadNow("DressUp");
    game.Play(DressScript());
    // A copy, because the reference taken below shows the backend's current list and the
    // comparison needs the one from the frame before.
    rt::SdlDrawList last = game.backend->FrameDraws();
    for (int f = 0; f < frames; ++f) {
        const double ms = game.TimedFrame();
        const rt::SdlDrawList& now = game.backend->FrameDraws();
        // Counts how many draws from the start are equal in both lists. If draw 12 of 40 is the
        // first that differs, same is 12; for an unchanged list it equals the number of draws.
        std::size_t same = 0;
        while (same < now.size() && same < last.size() && now[same] == last[same]) ++same;
        std::printf("frame %d: %.2f ms, %zu draws, %zu from the cache, first change at %zu\n", f, ms, now.size(),
                    game.backend->CachedDraws(), same);
        last = now;
    }
    return 0;
}

// ---- The table.

struct Runs {
    // One entry per run that printed the row. The p99 lists can stay empty, for rows that carry a
    // dash there.
    std::vector<double> ours, ours99, base, base99;
    std::string unit, baseline;
};

// Uses fewer decimals as values grow, to keep about three digits: 123.4 gives "123", 12.34 gives
// "12.3", 0.5 gives "0.50" and 0.01234 gives "0.0123".
std::string Fmt(double v) {
    char b[32];
    std::snprintf(b, sizeof b, v >= 100 ? "%.0f" : v >= 10 ? "%.1f" : v >= 0.1 ? "%.2f" : "%.4f", v);
    return b;
}

int Aggregate(const std::vector<std::string>& files, const std::string& title) {
    // The map sorts by name, so this list remembers the order in which rows first appeared, and
    // the table is printed in that order.
    std::vector<std::string> order;
    std::map<std::string, Runs> rows;
    for (const auto& f : files) {
        std::ifstream in(f);
        std::string line;
        while (std::getline(in, line)) {
            std::vector<std::string> cols;
            std::stringstream ss(line);
            std::string c;
            while (std::getline(ss, c, '\t')) cols.push_back(c);
            // Lines of any other shape are ignored, so the files may hold other output as well. In
            // lines that pass, the two median columns must be numbers, since stod throws on
            // anything else.
            if (cols.size() != 8 || cols[0] != "row") continue;
            if (!rows.count(cols[1])) order.push_back(cols[1]);
            Runs& r = rows[cols[1]];
            r.ours.push_back(std::stod(cols[2]));
            if (cols[3] != "-") r.ours99.push_back(std::stod(cols[3]));
            r.base.push_back(std::stod(cols[4]));
            if (cols[5] != "-") r.base99.push_back(std::stod(cols[5]));
            r.unit = cols[6];
            r.baseline = cols[7];
        }
    }
    std::printf("%s\n\n", title.c_str());
    std::printf("| row | ours median | ours p99 | baseline | baseline median | ratio | spread | runs |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (const auto& name : order) {
        const Runs& r = rows[name];
        // The median of the runs' medians, so one disturbed run hardly moves it. Runs of 2.0, 2.2
        // and 2.6 against a baseline of 2.0 give 2.2, a ratio of 1.10 and a spread of 2.00-2.60.
        const double m = Quantile(r.ours, 0.5), b = Quantile(r.base, 0.5);
        const double lo = *std::min_element(r.ours.begin(), r.ours.end());
        const double hi = *std::max_element(r.ours.begin(), r.ours.end());
        const std::string p99 = r.ours99.empty() ? std::string("-") : Fmt(Quantile(r.ours99, 0.5)) + " " + r.unit;
        // A baseline of 0, as in the row that counts cache rebuilds, prints a ratio of 0.00
        // instead of dividing by zero.
        std::printf("| %s | %s %s | %s | %s | %s %s | %.2f | %s-%s | %zu |\n", name.c_str(), Fmt(m).c_str(),
                    r.unit.c_str(), p99.c_str(), r.baseline.c_str(),
                    Fmt(b).c_str(), r.unit.c_str(), b > 0 ? m / b : 0.0, Fmt(lo).c_str(), Fmt(hi).c_str(), r.ours.size());
    }
    return 0;
}

void Usage() {
    std::fprintf(stderr,
                 "usage: bench_table frame before|cut|direct|cache|all|software | frame outside GAME SHIM | switch | memory\n"
                 "       bench_table save | engine | bare-idle DIR FRAMES W H\n"
                 "       bench_table busy ours|nocache|eager|blended|sameframe|filtered|whole|before paced|unpaced\n"
                 "       bench_table start GAME | artgen ARTGEN | export DIR | peer-ours | cache-report | bare-start W H\n"
                 "       bench_table first-frame SCENE|\"\" LIST | bare-frame LIST\n"
                 "       bench_table busy-peers DIR SFML_BENCH|- LOVE_DIR|-\n"
                 "       bench_table aggregate TITLE FILE...\n");
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.empty()) {
        Usage();
        return 2;
    }
    const int rounds = std::getenv("BENCH_ROUNDS") ? std::max(1, std::atoi(std::getenv("BENCH_ROUNDS"))) : 4;
    const std::string& mode = a[0];
    if (mode == "frame" && a.size() == 4 && a[1] == "outside") return OutsideRow(a[2], a[3], std::min(rounds, 3));
    if (mode == "frame" && a.size() == 2) return FrameRow(a[1], rounds, 60);
    if (mode == "bare-idle" && a.size() == 5)
        return BareIdle(a[1], std::atoi(a[2].c_str()), std::atoi(a[3].c_str()), std::atoi(a[4].c_str()));
    if (mode == "switch") return SwitchRows(rounds);
    if (mode == "busy" && a.size() == 3) return BusyRows(a[1], a[2] == "paced");
    if (mode == "memory") return MemoryRow();
    if (mode == "save") return SaveRow(rounds * 10);
    if (mode == "engine") return EngineRows(rounds);
    if (mode == "start" && a.size() == 2) return StartRows(a[1], rounds);
    if (mode == "artgen" && a.size() == 2) return ArtgenRow(a[1]);
    if (mode == "export" && a.size() == 2) return ExportDraws(a[1]);
    if (mode == "peer-ours") return PeerOurs(rounds, 60);
    if (mode == "busy-peers" && a.size() == 4) return BusyPeers(a[1], a[2], a[3]);
    if (mode == "cache-report") return CacheReport(48);
    if (mode == "bare-start" && a.size() == 3) return BareStart(std::atoi(a[1].c_str()), std::atoi(a[2].c_str()));
    if (mode == "first-frame" && a.size() == 3) return FirstFrameList(a[1], a[2]);
    if (mode == "bare-frame" && a.size() == 2) return BareFrameProgram(0, 0, a[1]);
    if (mode == "aggregate" && a.size() >= 3) return Aggregate({a.begin() + 2, a.end()}, a[1]);
    Usage();
    return 2;
}
