// Where the game's content and generated art lie, found from the running executable so that an installed
// or moved game keeps working.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct ContentPaths {
    std::string content;    // scenes/, anim/, text/ and settings.json
    std::string generated;  // the sprites and sounds the art tool drew
    bool installed = false;  // found as installed, so a player's run rather than a developer's
};

// One layout the game may be found in: the two folders relative to the executable's folder.
struct ContentLayout {
    std::string content;
    std::string generated;
    bool installed = false;
};

// The layouts this build knows, best first: the installed one (share/dressup beside bin/), then the
// build tree's, both relative to the executable so that moving the whole tree changes nothing.
std::vector<ContentLayout> BuiltInLayouts();

// The first layout under exeDir whose content holds settings.json and whose generated folder exists;
// nullopt with the folders tried (for the error) when none does.
std::optional<ContentPaths> FindContent(const std::string& exeDir, const std::vector<ContentLayout>& layouts,
                                        std::string& tried);

// The folder of the running executable (/proc/self/exe), else that of argv0; "." when neither is known.
std::string ExecutableFolder(const char* argv0);

}  // namespace app
