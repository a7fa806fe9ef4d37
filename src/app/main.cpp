#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/ContentPaths.h"
#include "app/KeyboardFocus.h"
#include "app/Options.h"
#include "app/WindowMemory.h"
#include "app/RegisterGame.h"
#include "app/ScriptPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Services.h"
#include "platform/desktop/DataFiles.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlPng.h"
#include "shell/GeneralManager.h"
#include "shell/LanguageChoice.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/WebAppInfo.h"
#include "platform/web/WebGallery.h"
#include "platform/web/WebMain.h"
#include "platform/web/WebProbe.h"
#endif

namespace {

// Mean absolute difference per channel of two screenshots of the same size; 0 when they match.
int Compare(const app::Options& o) {
    rt::SdlPng png;
    const auto a = png.Read(o.compareA);
    const auto b = png.Read(o.compareB);
    if (!a || !b) {
        std::cerr << "dressup: cannot read \"" << (a ? o.compareB : o.compareA) << "\"\n";
        return 2;
    }
    if (a->width != b->width || a->height != b->height) {
        std::cerr << "dressup: sizes differ: " << a->width << "x" << a->height << " and " << b->width << "x"
                  << b->height << "\n";
        return 1;
    }
    double sum = 0;
    for (std::size_t i = 0; i < a->pixels.size(); ++i) sum += std::abs(int(a->pixels[i]) - int(b->pixels[i]));
    const double mean = a->pixels.empty() ? 0 : sum / static_cast<double>(a->pixels.size());
    std::cout << "mean difference " << mean << " (tolerance " << o.tolerance << ")\n";
    // Where they differ, so a test can tell an animation's corner from a difference anywhere.
    long differing = 0;
    int x0 = a->width, y0 = a->height, x1 = -1, y1 = -1;
    for (int y = 0; y < a->height; ++y)
        for (int x = 0; x < a->width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * a->width + x) * 3;
            if (a->pixels[i] == b->pixels[i] && a->pixels[i + 1] == b->pixels[i + 1] && a->pixels[i + 2] == b->pixels[i + 2])
                continue;
            ++differing;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    std::cout << differing << " pixels differ";
    if (differing) std::cout << ", within " << x0 << " " << y0 << " " << x1 << " " << y1;
    std::cout << "\n";
    return mean <= o.tolerance ? 0 : 1;
}

// Why a folder given on the command line cannot serve, or "": a file where a folder is meant is
// refused, and so is a missing folder the game only reads from.
std::string FolderProblem(const std::string& flag, const std::string& dir, bool mustExist) {
    if (dir.empty()) return "";  // not given
    std::error_code ec;
    const auto status = std::filesystem::status(dir, ec);
    const bool exists = !ec && std::filesystem::exists(status);
    if (exists && !std::filesystem::is_directory(status)) return flag + " \"" + dir + "\" is not a folder";
    if (!exists && mustExist) return flag + " \"" + dir + "\" does not exist";
    return "";
}

// The start scene must be a scene file of the content; a name that is none ends the run.
std::string SceneProblem(rt::SceneManager& scenes, const std::string& name) {
    if (scenes.ReadContentFile("scenes/" + name + ".json")) return "";
    std::string known;
    for (const std::string& s : scenes.BuildList()) known += (known.empty() ? "" : ", ") + s;
    return "--scene \"" + name + "\": no such scene (the build list has " + known + ")";
}

// The first flag that names a folder which cannot serve, or "".
std::string FoldersProblem(const app::Options& options) {
    for (const std::string& problem : {FolderProblem("--data-dir", options.dataDir, false),
                                       FolderProblem("--pictures-dir", options.picturesDir, false),
                                       FolderProblem("--content", options.contentDir, true)})
        if (!problem.empty()) return problem;
    return "";
}

// Content roots searched in order: the pack, then the built-in content; resources also under the generated art.
rt::EngineOptions EngineOptionsFor(const app::Options& options, const app::ContentPaths& game,
                                   const app::SeedChoice& seed) {
    rt::EngineOptions engineOptions;
    engineOptions.deterministic = options.deterministic;
    engineOptions.seed = seed.seed;
    engineOptions.pace = !options.headless;
#ifdef __EMSCRIPTEN__
    engineOptions.pace = false;  // the browser calls each frame at the frame rate
#endif
    if (!options.contentDir.empty()) {
        engineOptions.contentRoots.push_back(options.contentDir);
        engineOptions.resourceRoots.push_back(options.contentDir);
        // A pack laid out like the built-in content keeps its texts under text/.
        engineOptions.resourceRoots.push_back(options.contentDir + "/text");
    }
    engineOptions.contentRoots.push_back(game.content);
    engineOptions.resourceRoots.push_back(game.generated);
    engineOptions.resourceRoots.push_back(game.content + "/text");
    return engineOptions;
}

std::unique_ptr<rt::SdlBackend> MakeBackend(const app::Options& options, const rt::EngineOptions& engineOptions,
                                            std::string& error) {
    rt::SdlOptions sdlOptions;
    sdlOptions.headless = options.headless;
#ifdef __EMSCRIPTEN__
    sdlOptions.headless = false;  // a page always draws into its canvas; --headless only runs frames unpaced
#endif
    sdlOptions.windowWidth = options.windowWidth;
    sdlOptions.windowHeight = options.windowHeight;
    sdlOptions.fullscreen = options.fullscreen;
    sdlOptions.resourceRoots = engineOptions.resourceRoots;
    if (sdlOptions.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // A test may name another driver (disk) to hear what the game plays.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    return rt::SdlBackend::Create(sdlOptions, error);
}

rt::desktop::DesktopOptions ServiceOptionsFor(const app::Options& options, const app::ContentPaths& game) {
    rt::desktop::DesktopOptions serviceOptions;
    serviceOptions.settingsPath = game.content + "/settings.json";
    serviceOptions.dataDir = options.dataDir;
    serviceOptions.picturesDir = options.picturesDir;
    // Test ads answer 30 ms of frame time after they are asked (the next frame step), and what the other threads
    // bring (a tap on a test ad, a dialog, a stored picture) reaches the game in the same frame of every replay.
    if (options.deterministic) {
        serviceOptions.adsLatency = std::chrono::milliseconds(30);
        serviceOptions.frameSynced = true;
#ifdef __EMSCRIPTEN__
        // The page's thread cannot wait in its frame for the gallery's worker: that worker's save waits for the
        // browser's database, which answers only once the frame has ended. The picture is written in the frame.
        serviceOptions.galleryWritesOnCaller = true;
#endif
    }
    // There is no real ad network on the desktop: an installed game (a player's) shows no test ads, a run from
    // the build tree (a developer's, scripts/play, the tests) shows them all unless --ads says otherwise.
    const std::string ads = !options.ads.empty() ? options.ads : game.installed ? "off" : "fill";
    serviceOptions.adsMode = rt::desktop::ParseAdsMode(ads).value_or(rt::desktop::AdsMode::Fill);
    if (options.todayYear > 0) serviceOptions.today = rt::DateTime{options.todayYear, options.todayMonth, options.todayDay};
    serviceOptions.permissionMode =
        rt::desktop::ParsePermissionMode(options.permission).value_or(rt::desktop::PermissionMode::Granted);
    return serviceOptions;
}

// The services see the engine's quit request, draw their overlays over it and hear its pauses.
void Connect(rt::Engine& engine, rt::desktop::DesktopServices& services) {
    services.SetQuitHandler([&engine] { engine.RequestQuit(); });
    for (rt::Overlay* overlay : services.Overlays()) engine.AddOverlay(overlay);
    services.ads.SetScreenSize(engine.ScreenWidth(), engine.ScreenHeight());
    engine.SetPauseHandler([&services](bool paused) {
        if (paused) services.OnPause();
    });
}

// Opens the log file in the data folder; the lines held until now go into it.
void OpenLog(rt::desktop::DesktopServices& services) {
    const std::string path = rt::DataFolder::PathCombine(services.dataFolder.DataFolderPath(), "log.txt");
    rt::desktop::SetAsideStandIn(path);
    rt::Log::OpenFile(path, rt::Log::MaxFileBytes, rt::desktop::OpenLogFile);
    // Said once here, so that a folder that loses every save is not a surprise later.
    if (const std::string problem = services.dataFolder.CheckReadBack(); !problem.empty())
        rt::Log::Error("data folder " + services.dataFolder.DataFolderPath() + ": " + problem +
                       "; saves and preferences will not be kept");
}

// Loads the first scene (--scene, or the first of the build list); 0, or the exit code when there is none.
int LoadFirstScene(rt::Engine& engine, const app::Options& options) {
    if (!engine.Scenes().LoadBuildList() || engine.Scenes().BuildList().empty()) {
        std::cerr << "dressup: no scenes to play\n";
        return 1;
    }
    const std::string first = options.scene.empty() ? engine.Scenes().BuildList().front() : options.scene;
    if (const std::string problem = SceneProblem(engine.Scenes(), first); !problem.empty()) {
        std::cerr << "dressup: " << problem << "\n";
        return 2;
    }
    rt::SceneReport report = engine.Scenes().LoadNow(first);
    if (!report.Ok()) rt::Log::Error("scene \"" + first + "\" loaded with errors:\n" + report.ToString());
    return 0;
}

// Quits in the order the game relies on: components hear OnQuit, then every object goes while the services
// they use still exist (both may ask for writes), then the services finish those writes, save and finish their
// pictures. In a browser the page's thread cannot wait for the writes in between: it runs the two halves in
// separate callbacks and lets the writes finish between them.
void ShutDownObjects(rt::Engine& engine) {
    engine.NotifyQuit();
    engine.DestroyAll();
}
void ShutDownServices(rt::Engine& engine, rt::desktop::DesktopServices& services) {
    services.OnQuit();
    for (rt::Overlay* overlay : services.Overlays()) engine.RemoveOverlay(overlay);
    rt::Log::CloseFile();
}

// What a running game holds, made in this order and gone in the reverse one. It lives on the heap: in a
// browser the page keeps it after Play has returned to the browser's loop.
struct Session {
    // Before the engine, so it outlives every object that holds its textures and voices.
    std::unique_ptr<rt::SdlBackend> backend;
    std::unique_ptr<rt::Engine> engine;
    rt::SdlPng png;
    std::unique_ptr<rt::desktop::DesktopServices> services;
#ifdef __EMSCRIPTEN__
    std::unique_ptr<rt::web::WebAppInfo> webAppInfo;
    std::unique_ptr<rt::web::WebGallery> webGallery;
#endif
    std::unique_ptr<app::ScriptPlayer> script;
    std::unique_ptr<app::KeyboardFocus> keyboard;
    // Where the window's size and place are kept; empty when this run does not keep them.
    std::string windowFile;

    // The game's shutdown in two halves, short of joining the workers (the session's end does that).
    void FinishObjects() {
        if (keyboard) engine->RemoveOverlay(keyboard.get());
        if (!windowFile.empty()) {
            const rt::WindowGeometry g = backend->Geometry();
            app::SaveWindow(windowFile, {g.x, g.y, g.width, g.height, g.fullscreen});
        }
        ShutDownObjects(*engine);
    }
    // The exit code.
    int FinishServices() {
        ShutDownServices(*engine, *services);
        return script ? script->ExitCode() : 0;
    }
    int Finish() {
        FinishObjects();
        return FinishServices();
    }
};

// Plays the game until it quits or --frames have run; the exit code of the run.
int Play(const app::Options& options, const app::ContentPaths& game) {
    // The log file lies in the data folder, which is known only once the services are up.
    rt::Log::HoldUntilOpen();
    app::RegisterGameTypes();
    const app::SeedChoice seed = app::ChooseSeed(options, [] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    });
    const rt::EngineOptions engineOptions = EngineOptionsFor(options, game, seed);
    std::string error;
    auto session = std::make_unique<Session>();
    session->backend = MakeBackend(options, engineOptions, error);
    if (!session->backend) {
        std::cerr << "dressup: " << error << "\n";
        return 1;
    }
    rt::SdlBackend& backend = *session->backend;
    rt::Log::Info("video: renderer " + backend.RendererName());
    rt::Log::Info(app::SeedLogLine(seed));

    session->engine = std::make_unique<rt::Engine>(engineOptions, &backend);
    rt::Engine& engine = *session->engine;
    // The manager of the first scene sets the same rate; a run started elsewhere counts the same frames.
    engine.SetTargetFrameRate(GeneralManager::FrameRate);
    rt::Service<rt::Png>::Set(&session->png);
    // A second game on the same data folder would tidy away the first one's files and race it on
    // every save: it stops here, before it reads or writes anything there.
#ifdef __EMSCRIPTEN__
    rt::web::InstallDurableSaves();
#endif
    try {
        session->services = std::make_unique<rt::desktop::DesktopServices>(ServiceOptionsFor(options, game),
                                                                           session->png, rt::MainQueue());
    } catch (const rt::desktop::DataFolderInUse& e) {
        std::cerr << "dressup: " << e.what() << "; only one game at a time can use a data folder\n";
        return 3;
    }
    rt::desktop::DesktopServices& services = *session->services;
#ifdef __EMSCRIPTEN__
    session->webAppInfo = std::make_unique<rt::web::WebAppInfo>(services.appInfo);
    rt::Service<rt::AppInfo>::Set(session->webAppInfo.get());
    // A pictures folder named on the command line (a script's run) keeps its pictures, as on the desktop.
    session->webGallery = std::make_unique<rt::web::WebGallery>(services.gallery, options.picturesDir,
                                                                options.picturesDir != "/pictures");
    rt::Service<rt::Gallery>::Set(session->webGallery.get());
    rt::web::SetProbe(&engine, &services.dialogs, &services.ads);
#endif
    backend.SetTitle(services.appInfo.ProductName());
    backend.SetIcon("Icons/64/dressup");
    Connect(engine, services);
    OpenLog(services);
    LanguageChoice::ApplyAtStart();
    // The window opens where the last launch left it, unless the command line says how. A page's canvas
    // follows the page instead, and has no place on a screen to keep.
#ifdef __EMSCRIPTEN__
    constexpr bool keepsWindow = false;
#else
    constexpr bool keepsWindow = true;
#endif
    if (keepsWindow && !options.headless) session->windowFile = app::WindowFile(services.dataFolder.DataFolderPath());
    if (!options.headless && !options.windowGiven)
        if (const auto w = app::LoadWindow(session->windowFile))
            backend.ApplyGeometry({w->x, w->y, w->width, w->height, w->fullscreen});
    if (!options.script.empty()) {
        session->script = std::make_unique<app::ScriptPlayer>(engine);
        session->script->SetPlatform(&services.dialogs, &services.ads);
        if (!session->script->Load(options.script, error)) {
            std::cerr << error << "\n";
            return 1;
        }
        session->script->Attach();
    }
    if (const int code = LoadFirstScene(engine, options)) return code;
    // Dialogs and full-screen ads keep the keys to themselves while they show.
    session->keyboard = std::make_unique<app::KeyboardFocus>(engine, services.Overlays());
    engine.AddOverlay(session->keyboard.get());
#ifdef __EMSCRIPTEN__
    rt::web::OnSoundCameOn([audio = &backend.GetAudio()] {
        if (auto* sdl = dynamic_cast<rt::SdlAudioOutput*>(audio)) sdl->CatchUp();
    });
    rt::web::OnFileBroughtIn([](const std::string& path) { return rt::SdlBackend::PushDroppedFile(path); });
    Session* kept = session.release();
    rt::web::RunInBrowser(engine, options.frames, options.headless,
                          {[kept] {
                               kept->FinishObjects();
                               return 0;
                           },
                           [kept] { return kept->FinishServices(); }},
                          [kept] { delete kept; });
#endif
    engine.Run(options.frames);
    return session->Finish();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseOptions(args, error);
    if (!options) {
        std::cerr << "dressup: " << error << "\n";
        return 2;
    }
    if (options->help) {
        std::cout << app::HelpText();
        return 0;
    }
    if (options->version) {
        std::cout << "dressup " << DRESSUP_VERSION << "\n";
        return 0;
    }
    if (!options->compareA.empty()) return Compare(*options);
#ifdef __EMSCRIPTEN__
    // The page mounts the browser's database at /data; pictures pass through memory to a download.
    if (options->dataDir.empty()) options->dataDir = "/data";
    if (options->picturesDir.empty()) options->picturesDir = "/pictures";
#endif
    if (const std::string problem = FoldersProblem(*options); !problem.empty()) {
        std::cerr << "dressup: " << problem << "\n";
        return 2;
    }
    // The game's own content lies beside the executable (installed, or in the build tree), wherever that is now.
    std::string tried;
    const auto game = app::FindContent(app::ExecutableFolder(argc > 0 ? argv[0] : nullptr), app::BuiltInLayouts(), tried);
    if (!game) {
        std::cerr << "dressup: the game's content is missing (looked in " << tried << ")\n";
        return 1;
    }
    return Play(*options, *game);
}
