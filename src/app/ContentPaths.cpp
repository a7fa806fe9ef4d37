/*
 * Turns folder layouts given relative to the executable into the paths of the game's data.
 * ExecutableFolder can supply the base, BuiltInLayouts lists the candidates in order, and
 * FindContent returns the first that is present on disk.
 */
#include "app/ContentPaths.h"

#include <filesystem>
#include <system_error>

namespace app {
namespace {

namespace fs = std::filesystem;

// An absolute path is taken as it is. Otherwise the two are joined and ".." is resolved in the
// text alone: /opt/game/bin with ../share/art gives /opt/game/share/art.
std::string Under(const std::string& base, const std::string& relative) {
    return fs::path(relative).is_absolute() ? relative : (fs::path(base) / relative).lexically_normal().string();
}

}  // namespace

std::vector<ContentLayout> BuiltInLayouts() {
    return {
        {DRESSUP_INSTALLED_DATA "/content", DRESSUP_INSTALLED_DATA "/art", true},
        {DRESSUP_BUILD_CONTENT, DRESSUP_BUILD_GENERATED, false},
    };
}

std::optional<ContentPaths> FindContent(const std::string& exeDir, const std::vector<ContentLayout>& layouts,
                                        std::string& tried) {
    tried.clear();
    for (const ContentLayout& layout : layouts) {
        ContentPaths paths{Under(exeDir, layout.content), Under(exeDir, layout.generated), layout.installed};
        std::error_code ec;
        // With the error_code overloads a folder that cannot be read counts as not found instead
        // of throwing.
        if (fs::is_regular_file(fs::path(paths.content) / "settings.json", ec) && fs::is_directory(paths.generated, ec))
            return paths;
        tried += (tried.empty() ? "" : ", ") + paths.content;
    }
    return std::nullopt;
}

std::string ExecutableFolder(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        if (!argv0 || !*argv0) return ".";
        exe = fs::absolute(argv0, ec);
        if (ec) return ".";
    }
    const fs::path folder = exe.parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

}  // namespace app
