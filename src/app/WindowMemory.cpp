/*
 * Keeps the window's geometry as a small JSON file: saving turns the caller's struct into a
 * private record and writes it, and loading reverses that, with failures logged and returned
 * rather than thrown.
 */
#include "app/WindowMemory.h"

#include <cstdint>
#include <exception>
#include <filesystem>

#include "platform/core/FileText.h"
#include "platform/core/JsonRecords.h"
#include "platform/core/Log.h"
#include "platform/desktop/AtomicFile.h"

namespace app {
namespace {

struct WindowRecord {
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;
    template <class V>
    void Reflect(V& v) {
        // Reading and writing share these names, so renaming one cuts off the value in files
        // already saved.
        v("x", x);
        v("y", y);
        v("width", width);
        v("height", height);
        v("fullscreen", fullscreen);
    }
};

}  // namespace

std::string WindowFile(const std::string& dataFolder) { return (std::filesystem::path(dataFolder) / "window.json").string(); }

std::optional<RememberedWindow> LoadWindow(const std::string& file) {
    std::error_code ec;
    // With the error code this test doesn't throw, and a path that can't be examined counts as
    // absent, without a log line.
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::string error;
    const auto text = rt::ReadFileText(file, 4096, error);
    if (!text) {
        rt::Log::Info("window size not restored: " + error);
        return std::nullopt;
    }
    try {
        const WindowRecord r = rt::json::Deserialize<WindowRecord>(*text);
        // Sizes past any display are as damaged as none.
        if (r.width <= 0 || r.height <= 0 || r.width > 16384 || r.height > 16384) {
            // A width of 16384 passes, 0 or 16385 ends here; x and y go unchecked.
            rt::Log::Info("window size not restored: " + file + " holds no usable size");
            return std::nullopt;
        }
        return RememberedWindow{r.x, r.y, r.width, r.height, r.fullscreen};
    } catch (const std::exception& e) {
        rt::Log::Info("window size not restored: " + file + ": " + e.what());
        return std::nullopt;
    }
}

bool SaveWindow(const std::string& file, const RememberedWindow& w) {
    try {
        // The values are matched by position, so swapping two integers would still compile.
        rt::desktop::AtomicWriteFile(file, rt::json::Serialize(WindowRecord{w.x, w.y, w.width, w.height, w.fullscreen}));
        return true;
    } catch (const std::exception& e) {
        rt::Log::Info("window size not kept: " + std::string(e.what()));
        return false;
    }
}

}  // namespace app
