// The data folder in memory: no disk, one file map; its owner can make the next writes fail. Later writes
// happen as the real folder's do, off the asking frame: each is done by a main-thread queue entry of
// its own, in the order asked, which then reports; until then reads answer with the text to come.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/services/DataFolder.h"

namespace rt::memory {

class MemoryDataFolder : public DataFolder {
public:
    explicit MemoryDataFolder(std::string root = "/data") : root(std::move(root)) {}
    // Writes still asked for are done, unreported.
    ~MemoryDataFolder() override;

    std::string DataFolderPath() override { return root; }
    std::string ReadAllText(const std::string& path) override;
    void WriteAllText(const std::string& path, std::string_view text) override;
    void WriteAllTextLater(const std::string& path, std::string text, WriteDone done = {}) override;
    // Does the writes asked for now; their reports still come through the queue.
    void FinishWrites() override;
    bool FileExists(const std::string& path) override;
    void DeleteFile(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    bool RenameNoReplace(const std::string& from, const std::string& to) override;
    std::optional<std::uint64_t> FileSize(const std::string& path) override;
    std::vector<std::string> FileNames(const std::string& folder) override;

    // The next count writes (or renames) throw IoError and change nothing.
    void FailNextWrites(int count);
    // Reads of this path throw IoError while the file stays listed; the flag goes with the file
    // when it is renamed, and a write makes a new, readable file.
    void MakeUnreadable(const std::string& path);

    // Durable files only: a later write shows here once it is done.
    std::map<std::string, std::string> Files() const;
    int WriteCount() const;
    // Later writes not yet done.
    std::size_t PendingWrites() const;

private:
    struct Later {
        std::uint64_t id;
        std::string path;
        std::string text;
        WriteDone done;
    };
    bool ConsumeFailure();
    // Does the later writes up to id in order: reports run at once (from the queue) or are posted.
    void RunLater(std::uint64_t upTo, bool post, bool report);

    mutable std::mutex mutex;
    std::string root;
    std::map<std::string, std::string> files;
    std::map<std::string, bool> unreadable;
    int failures = 0;
    int writes = 0;
    std::deque<Later> later;
    std::map<std::string, std::pair<std::uint64_t, std::string>> pending;
    std::uint64_t asked = 0;
    // Queue entries check it, so an entry that outlives the folder does nothing.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace rt::memory
