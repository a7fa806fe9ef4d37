#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/RegisterGame.h"
#include "app/ScriptPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/core/Services.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlPng.h"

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
    return mean <= o.tolerance ? 0 : 1;
}

// Content roots searched in order: the pack, then the built-in content; resources also under the generated art.
rt::EngineOptions EngineOptionsFor(const app::Options& options) {
    rt::EngineOptions engineOptions;
    engineOptions.deterministic = options.deterministic;
    engineOptions.seed = options.seed;
    engineOptions.pace = !options.headless;
    if (!options.contentDir.empty()) {
        engineOptions.contentRoots.push_back(options.contentDir);
        engineOptions.resourceRoots.push_back(options.contentDir);
        // A pack laid out like the built-in content keeps its texts under text/.
        engineOptions.resourceRoots.push_back(options.contentDir + "/text");
    }
    engineOptions.contentRoots.push_back(DRESSUP_CONTENT_DIR);
    engineOptions.resourceRoots.push_back(DRESSUP_GEN_DIR);
    engineOptions.resourceRoots.push_back(std::string(DRESSUP_CONTENT_DIR) + "/text");
    return engineOptions;
}

std::unique_ptr<rt::SdlBackend> MakeBackend(const app::Options& options, const rt::EngineOptions& engineOptions,
                                            std::string& error) {
    rt::SdlOptions sdlOptions;
    sdlOptions.headless = options.headless;
    sdlOptions.windowWidth = options.windowWidth;
    sdlOptions.windowHeight = options.windowHeight;
    sdlOptions.fullscreen = options.fullscreen;
    sdlOptions.resourceRoots = engineOptions.resourceRoots;
    if (options.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    return rt::SdlBackend::Create(sdlOptions, error);
}

rt::desktop::DesktopOptions ServiceOptionsFor(const app::Options& options) {
    rt::desktop::DesktopOptions serviceOptions;
    serviceOptions.settingsPath = std::string(DRESSUP_CONTENT_DIR) + "/settings.json";
    serviceOptions.dataDir = options.dataDir;
    serviceOptions.picturesDir = options.picturesDir;
    serviceOptions.adsMode = rt::desktop::ParseAdsMode(options.ads).value_or(rt::desktop::AdsMode::Fill);
    serviceOptions.permissionMode =
        rt::desktop::ParsePermissionMode(options.permission).value_or(rt::desktop::PermissionMode::Granted);
    return serviceOptions;
}

// The services see the engine's quit request, draw their overlays over it and hear its pauses.
void Connect(rt::Engine& engine, rt::desktop::DesktopServices& services) {
    services.SetQuitHandler([&engine] { engine.RequestQuit(); });
    for (rt::Overlay* overlay : services.Overlays()) engine.AddOverlay(overlay);
    engine.SetPauseHandler([&services](bool paused) {
        if (paused) services.OnPause();
    });
}

// Loads the first scene (--scene, or the first of the build list); false when there is none to play.
bool LoadFirstScene(rt::Engine& engine, const app::Options& options) {
    if (!engine.Scenes().LoadBuildList() || engine.Scenes().BuildList().empty()) {
        std::cerr << "dressup: no scenes to play\n";
        return false;
    }
    const std::string first = options.scene.empty() ? engine.Scenes().BuildList().front() : options.scene;
    rt::SceneReport report = engine.Scenes().LoadNow(first);
    if (!report.Ok()) rt::Log::Error("scene \"" + first + "\" loaded with errors:\n" + report.ToString());
    return true;
}

// Quits in the order the game relies on: components hear OnQuit, then every object goes while the services
// they use still exist, then the services save and finish their pictures.
void ShutDown(rt::Engine& engine, rt::desktop::DesktopServices& services) {
    engine.NotifyQuit();
    engine.DestroyAll();
    services.OnQuit();
    for (rt::Overlay* overlay : services.Overlays()) engine.RemoveOverlay(overlay);
    rt::Log::CloseFile();
}

// Plays the game until it quits or --frames have run; the exit code of the run.
int Play(const app::Options& options) {
    app::RegisterGameTypes();
    const rt::EngineOptions engineOptions = EngineOptionsFor(options);
    std::string error;
    // Declared before the engine so it outlives every object that holds its textures and voices.
    std::unique_ptr<rt::SdlBackend> backend = MakeBackend(options, engineOptions, error);
    if (!backend) {
        std::cerr << "dressup: " << error << "\n";
        return 1;
    }
    rt::Log::Info("video: renderer " + backend->RendererName());

    rt::Engine engine(engineOptions, backend.get());
    rt::SdlPng png;
    rt::Service<rt::Png>::Set(&png);
    rt::desktop::DesktopServices services(ServiceOptionsFor(options), png, engine.Queue());
    backend->SetTitle(services.appInfo.ProductName());
    Connect(engine, services);
    rt::Log::OpenFile(rt::DataFolder::PathCombine(services.dataFolder.PersistentDataPath(), "log.txt"));
    std::unique_ptr<app::ScriptPlayer> script;
    if (!options.script.empty()) {
        script = std::make_unique<app::ScriptPlayer>(engine);
        if (!script->Load(options.script, error)) {
            std::cerr << error << "\n";
            return 1;
        }
        script->Attach();
    }
    if (!LoadFirstScene(engine, options)) return 1;
    engine.Run(options.frames);
    ShutDown(engine, services);
    return script ? script->ExitCode() : 0;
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
    return Play(*options);
}
