#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/RegisterGame.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scenes.h"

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

    app::RegisterGameTypes();

    rt::EngineOptions engineOptions;
    engineOptions.deterministic = options->deterministic;
    engineOptions.seed = options->seed;
    engineOptions.pace = !options->headless;
    if (!options->contentDir.empty()) {
        engineOptions.contentRoots.push_back(options->contentDir);
        engineOptions.resourceRoots.push_back(options->contentDir);
    }
    engineOptions.contentRoots.push_back(DRESSUP_CONTENT_DIR);
    engineOptions.resourceRoots.push_back(DRESSUP_GEN_DIR);
    engineOptions.resourceRoots.push_back(std::string(DRESSUP_CONTENT_DIR) + "/text");

    rt::Engine engine(engineOptions);
    if (!engine.Scenes().LoadBuildList() || engine.Scenes().BuildList().empty()) {
        std::cerr << "dressup: no scenes to play\n";
        return 1;
    }
    const std::string first = options->scene.empty() ? engine.Scenes().BuildList().front() : options->scene;
    rt::SceneReport report = engine.Scenes().LoadNow(first);
    if (!report.Ok()) rt::Log::Error("scene \"" + first + "\" loaded with errors:\n" + report.ToString());
    engine.Run(options->frames);
    engine.NotifyQuit();
    return 0;
}
