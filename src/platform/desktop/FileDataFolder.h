// The data folder on the desktop: a real folder, by default the user's XDG data folder.
#pragma once

#include <mutex>
#include <string>

#include "platform/services/DataFolder.h"
#include "platform/desktop/AtomicFile.h"

namespace rt::desktop {

class FileDataFolder : public DataFolder {
public:
    // folder is used as given (the app passes --data-dir or DefaultFolder). Temporary files a
    // crash left there are removed now, one log line each; the folder itself is made on first use.
    explicit FileDataFolder(std::string folder);

    // $XDG_DATA_HOME/<product>, or ~/.local/share/<product> when that is unset or not absolute.
    static std::string DefaultFolder(const std::string& productName);

    std::string PersistentDataPath() override;
    std::string ReadAllText(const std::string& path) override;
    void WriteAllText(const std::string& path, std::string_view text) override;
    bool FileExists(const std::string& path) override;
    void DeleteFile(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    bool RenameNoReplace(const std::string& from, const std::string& to) override;
    std::optional<std::uint64_t> FileSize(const std::string& path) override;
    std::vector<std::string> FileNames(const std::string& folder) override;

    // Makes the folder, writes a small file, reads it back and removes it: "" when that works, else
    // what failed. The app reports a failure once at start instead of losing every save quietly.
    std::string CheckReadBack();

    // For tests: consulted before every step of every later write.
    void SetFaultHook(FaultHook hook);

private:
    void EnsureFolder();

    std::string folder;
    std::mutex mutex;
    bool made = false;
    bool reportedUnmade = false;
    FaultHook hook;
};

}  // namespace rt::desktop
