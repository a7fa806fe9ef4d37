// The window's place, size and full screen, kept in the data folder between launches.
#pragma once

#include <optional>
#include <string>

namespace app {

struct RememberedWindow {
    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;
};

// The file beside the saves: "window.json".
std::string WindowFile(const std::string& dataFolder);
// nullopt when there is no file yet; a damaged file or a size of nothing is logged and treated the same.
std::optional<RememberedWindow> LoadWindow(const std::string& file);
// False, with a log line, when the file cannot be written; the game plays on.
bool SaveWindow(const std::string& file, const RememberedWindow& window);

}  // namespace app
