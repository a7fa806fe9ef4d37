// The data folder on the desktop: a real folder, by default the user's XDG data folder.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "platform/services/DataFolder.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/TaskThread.h"

namespace rt::desktop {

class FileDataFolder : public DataFolder {
public:
    // folder is used as given (the app passes --data-dir or DefaultFolder). Temporary files a
    // crash left there are removed now, one log line each; the folder itself is made on first use.
    // Later writes report through queue (the game's main-thread queue when none is given).
    explicit FileDataFolder(std::string folder, MainThreadQueue* queue = nullptr);
    ~FileDataFolder() override;

    // $XDG_DATA_HOME/<product>, or ~/.local/share/<product> when that is unset or not absolute.
    static std::string DefaultFolder(const std::string& productName);

    std::string DataFolderPath() override;
    std::string ReadAllText(const std::string& path) override;
    void WriteAllText(const std::string& path, std::string_view text) override;
    void WriteAllTextLater(const std::string& path, std::string text, WriteDone done = {}) override;
    void FinishWrites() override;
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
    MainThreadQueue* queue;
    // The texts of writes not yet done, newest per path, for reads in between.
    std::mutex pendingMutex;
    std::map<std::string, std::pair<std::uint64_t, std::string>> pending;
    std::uint64_t writes = 0;
    // Last: it stops (finishing the writes already asked for) before the members above go.
    TaskThread writer{"data folder"};
};

}  // namespace rt::desktop
