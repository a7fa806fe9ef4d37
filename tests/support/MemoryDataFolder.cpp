/*
 * Models a folder as a map from full path to text, with a second map marking paths whose reads
 * must fail. Calls are serialised by one mutex, so worker threads may use the folder while a test
 * inspects it. Injected failures are a countdown shared by writes and both kinds of rename, spent
 * before anything changes.
 */
#include "support/MemoryDataFolder.h"

namespace rt::test {

std::string MemoryDataFolder::ReadAllText(const std::string& path) {
    std::lock_guard lock(mutex);
    auto it = files.find(path);
    if (it == files.end()) {
        throw IoError("could not read " + path + ": No such file or directory");
    }
    // Checked after existence, so a flagged path with no file reports a missing file.
    if (unreadable.count(path)) {
        throw IoError("could not read " + path + ": Permission denied");
    }
    return it->second;
}

// The caller must already hold the mutex, which is not recursive. After FailNextWrites(2), two
// calls return true and the third false.
bool MemoryDataFolder::ConsumeFailure() {
    if (failures > 0) {
        --failures;
        return true;
    }
    return false;
}

void MemoryDataFolder::WriteAllText(const std::string& path, std::string_view text) {
    std::lock_guard lock(mutex);
    if (ConsumeFailure()) {
        throw IoError("could not write " + path + ": injected failure");
    }
    files[path] = std::string(text);
    unreadable.erase(path);
    ++writes;
}

bool MemoryDataFolder::FileExists(const std::string& path) {
    std::lock_guard lock(mutex);
    return files.count(path) != 0;
}

void MemoryDataFolder::DeleteFile(const std::string& path) {
    std::lock_guard lock(mutex);
    files.erase(path);
    unreadable.erase(path);
}

void MemoryDataFolder::Rename(const std::string& from, const std::string& to) {
    std::lock_guard lock(mutex);
    auto it = files.find(from);
    // A missing source short-circuits the test and leaves the injected failure for a later call.
    if (it == files.end() || ConsumeFailure()) {
        throw IoError("could not rename " + from + " to " + to);
    }
    files[to] = it->second;
    files.erase(from);
    unreadable.erase(to);
    // The target's old flag is dropped first, because the file it described has been replaced.
    if (unreadable.erase(from)) unreadable[to] = true;
}

std::optional<std::uint64_t> MemoryDataFolder::FileSize(const std::string& path) {
    std::lock_guard lock(mutex);
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second.size();
}

std::vector<std::string> MemoryDataFolder::FileNames(const std::string& folder) {
    std::lock_guard lock(mutex);
    std::vector<std::string> names;
    // "/data" becomes "/data/", so "/data/a.txt" gives "a.txt", while "/data/b/c.txt" is skipped
    // for its further slash.
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (const auto& [path, text] : files)
        if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
            path.find('/', prefix.size()) == std::string::npos)
            names.push_back(path.substr(prefix.size()));
    return names;
}

bool MemoryDataFolder::RenameNoReplace(const std::string& from, const std::string& to) {
    std::lock_guard lock(mutex);
    auto it = files.find(from);
    if (it == files.end() || ConsumeFailure()) {
        throw IoError("could not rename " + from + " to " + to);
    }
    if (files.count(to)) {
        return false;
    }
    files[to] = it->second;
    files.erase(from);
    return true;
}

void MemoryDataFolder::FailNextWrites(int count) {
    std::lock_guard lock(mutex);
    // Replaces any failures still pending; zero cancels them.
    failures = count;
}

void MemoryDataFolder::MakeUnreadable(const std::string& path) {
    std::lock_guard lock(mutex);
    unreadable[path] = true;
}

std::map<std::string, std::string> MemoryDataFolder::Files() const {
    std::lock_guard lock(mutex);
    return files;
}

int MemoryDataFolder::WriteCount() const {
    std::lock_guard lock(mutex);
    return writes;
}

}  // namespace rt::test
