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
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Png.h"
#include "platform/Scenes.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/sdl/SdlBackend.h"

namespace {

// Mean absolute difference per channel of two screenshots of the same size; 0 when they match.
int Compare(const app::Options& o) {
    const auto a = rt::ReadPng(o.compareA);
    const auto b = rt::ReadPng(o.compareB);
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

    app::RegisterGameTypes();

    rt::EngineOptions engineOptions;
    engineOptions.deterministic = options->deterministic;
    engineOptions.seed = options->seed;
    engineOptions.pace = !options->headless;
    if (!options->contentDir.empty()) {
        engineOptions.contentRoots.push_back(options->contentDir);
        engineOptions.resourceRoots.push_back(options->contentDir);
        // A pack laid out like the built-in content keeps its texts under text/.
        engineOptions.resourceRoots.push_back(options->contentDir + "/text");
    }
    engineOptions.contentRoots.push_back(DRESSUP_CONTENT_DIR);
    engineOptions.resourceRoots.push_back(DRESSUP_GEN_DIR);
    engineOptions.resourceRoots.push_back(std::string(DRESSUP_CONTENT_DIR) + "/text");

    rt::SdlOptions sdlOptions;
    sdlOptions.headless = options->headless;
    sdlOptions.windowWidth = options->windowWidth;
    sdlOptions.windowHeight = options->windowHeight;
    sdlOptions.fullscreen = options->fullscreen;
    sdlOptions.resourceRoots = engineOptions.resourceRoots;
    if (options->headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Declared before the engine so it outlives every object that holds its textures and voices.
    std::unique_ptr<rt::SdlBackend> backend = rt::SdlBackend::Create(sdlOptions, error);
    if (!backend) {
        std::cerr << "dressup: " << error << "\n";
        return 1;
    }
    rt::Log::Info("video: renderer " + backend->RendererName());

    rt::Engine engine(engineOptions, backend.get());

    rt::desktop::DesktopOptions serviceOptions;
    serviceOptions.settingsPath = std::string(DRESSUP_CONTENT_DIR) + "/settings.json";
    serviceOptions.dataDir = options->dataDir;
    serviceOptions.picturesDir = options->picturesDir;
    serviceOptions.adsMode = rt::desktop::ParseAdsMode(options->ads).value_or(rt::desktop::AdsMode::Fill);
    serviceOptions.permissionMode =
        rt::desktop::ParsePermissionMode(options->permission).value_or(rt::desktop::PermissionMode::Granted);
    // A second game on the same data folder would tidy away the first one's files and race it on
    // every save: it stops here, before it reads or writes anything there.
    std::unique_ptr<rt::desktop::DesktopServices> servicesOwner;
    try {
        servicesOwner = std::make_unique<rt::desktop::DesktopServices>(serviceOptions, engine.Queue());
    } catch (const rt::desktop::DataFolderInUse& e) {
        std::cerr << "dressup: " << e.what() << "; only one game at a time can use a data folder\n";
        return 3;
    }
    rt::desktop::DesktopServices& services = *servicesOwner;
    services.SetQuitHandler([&engine] { engine.RequestQuit(); });
    for (rt::Overlay* overlay : services.Overlays()) engine.AddOverlay(overlay);
    engine.SetPauseHandler([&services](bool paused) {
        if (paused) services.OnPause();
    });
    rt::Log::OpenFile(rt::DataFolder::PathCombine(services.dataFolder.PersistentDataPath(), "log.txt"));
    std::unique_ptr<app::ScriptPlayer> script;
    if (!options->script.empty()) {
        script = std::make_unique<app::ScriptPlayer>(engine);
        if (!script->Load(options->script, error)) {
            std::cerr << error << "\n";
            return 1;
        }
        script->Attach();
    }
    if (!engine.Scenes().LoadBuildList() || engine.Scenes().BuildList().empty()) {
        std::cerr << "dressup: no scenes to play\n";
        return 1;
    }
    const std::string first = options->scene.empty() ? engine.Scenes().BuildList().front() : options->scene;
    rt::SceneReport report = engine.Scenes().LoadNow(first);
    if (!report.Ok()) rt::Log::Error("scene \"" + first + "\" loaded with errors:\n" + report.ToString());
    engine.Run(options->frames);
    engine.NotifyQuit();
    engine.DestroyAll();
    services.OnQuit();
    for (rt::Overlay* overlay : services.Overlays()) engine.RemoveOverlay(overlay);
    rt::Log::CloseFile();
    return script ? script->ExitCode() : 0;
}
