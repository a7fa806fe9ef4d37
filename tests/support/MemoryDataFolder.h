// Data folder double: files live in memory; a test can make the next writes fail.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "platform/services/DataFolder.h"

namespace rt::test {

class MemoryDataFolder : public DataFolder {
public:
    explicit MemoryDataFolder(std::string root = "/data") : root(std::move(root)) {}

    std::string PersistentDataPath() override { return root; }
    std::string ReadAllText(const std::string& path) override;
    void WriteAllText(const std::string& path, std::string_view text) override;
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

    std::map<std::string, std::string> Files() const;
    int WriteCount() const;

private:
    bool ConsumeFailure();

    mutable std::mutex mutex;
    std::string root;
    std::map<std::string, std::string> files;
    std::map<std::string, bool> unreadable;
    int failures = 0;
    int writes = 0;
};

}  // namespace rt::test
