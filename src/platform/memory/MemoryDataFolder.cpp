/*
 * Keeps finished files in one map and writes still to come in two places: a queue in the order
 * asked, and the newest text for each path, which readers see first. RunLater is the one way from
 * the queue to the files, whether a main-thread entry, FinishWrites or the destructor calls it.
 * One mutex guards all of this and is released before a report runs.
 */
#include "platform/memory/MemoryDataFolder.h"

#include <utility>
#include <vector>

#include "platform/core/MainThreadQueue.h"

namespace rt::memory {

// The members are still alive here; once they are gone the weak pointers in queued entries no
// longer lock.
MemoryDataFolder::~MemoryDataFolder() { RunLater(UINT64_MAX, false, false); }

void MemoryDataFolder::WriteAllTextLater(const std::string& path, std::string text, WriteDone done) {
    std::uint64_t id = 0;
    {
        std::lock_guard lock(mutex);
        id = ++asked;
        // A newer write of the same path replaces the entry. After writes 1 and 2 of one path it
        // holds {2, newer text}; finishing 1 leaves it, finishing 2 removes it.
        pending[path] = {id, text};
        later.push_back({id, path, std::move(text), std::move(done)});
    }
    std::weak_ptr<int> alive = life;
    // If FinishWrites has already done this write, the entry finds no id up to its own and does
    // nothing.
    MainQueue().Post([this, alive, id] {
        if (alive.lock()) RunLater(id, false, true);
    });
}

void MemoryDataFolder::FinishWrites() { RunLater(UINT64_MAX, true, true); }

// Takes one job per pass, so the lock is free while its report runs and the callback may use the
// folder again; the mutex is not recursive.
void MemoryDataFolder::RunLater(std::uint64_t upTo, bool post, bool report) {
    for (;;) {
        Later job;
        bool ok = true;
        std::string error;
        {
            std::lock_guard lock(mutex);
            // Ids rise along the queue, so looking at the front is enough.
            if (later.empty() || later.front().id > upTo) return;
            job = std::move(later.front());
            later.pop_front();
            // A failed write leaves the old file in place, yet its pending text is still dropped
            // below, so readers go back to the old text.
            if (ConsumeFailure()) {
                ok = false;
                error = "could not write " + job.path + ": injected failure";
            } else {
                files[job.path] = job.text;
                unreadable.erase(job.path);
                ++writes;
            }
            // A newer write of the same path keeps its own text for readers.
            if (auto it = pending.find(job.path); it != pending.end() && it->second.first == job.id) pending.erase(it);
        }
        if (!report || !job.done) continue;
        if (post)
            MainQueue().Post([done = std::move(job.done), ok, error] { done(ok, error); });
        else
            job.done(ok, error);
    }
}

std::size_t MemoryDataFolder::PendingWrites() const {
    std::lock_guard lock(mutex);
    return later.size();
}

std::string MemoryDataFolder::ReadAllText(const std::string& path) {
    std::lock_guard lock(mutex);
    // Pending text comes before the unreadable flag, as the write to come will clear that flag.
    if (auto p = pending.find(path); p != pending.end()) return p->second.second;
    auto it = files.find(path);
    if (it == files.end()) {
        throw IoError("could not read " + path + ": No such file or directory");
    }
    if (unreadable.count(path)) {
        throw IoError("could not read " + path + ": Permission denied");
    }
    return it->second;
}

// The caller must hold the mutex. Each call that returns true uses up one injected failure.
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
    return pending.count(path) != 0 || files.count(path) != 0;
}

void MemoryDataFolder::DeleteFile(const std::string& path) {
    std::lock_guard lock(mutex);
    files.erase(path);
    unreadable.erase(path);
}

void MemoryDataFolder::Rename(const std::string& from, const std::string& to) {
    std::lock_guard lock(mutex);
    auto it = files.find(from);
    // A missing source throws before ConsumeFailure is asked, so it uses up no injected failure.
    if (it == files.end() || ConsumeFailure()) {
        throw IoError("could not rename " + from + " to " + to);
    }
    files[to] = it->second;
    files.erase(from);
    // The target's old flag is cleared first, then the source's flag moves over with the file.
    unreadable.erase(to);
    if (unreadable.erase(from)) unreadable[to] = true;
}

// The unreadable flag is not consulted, so the size of an unreadable file is still given.
std::optional<std::uint64_t> MemoryDataFolder::FileSize(const std::string& path) {
    std::lock_guard lock(mutex);
    if (auto p = pending.find(path); p != pending.end()) return p->second.second.size();
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second.size();
}

// Lists finished files directly inside the folder, sorted by the map. For "/data" the prefix is
// "/data/": "/data/a.json" gives "a.json", while "/data/sub/b.json" is skipped for its further
// slash.
std::vector<std::string> MemoryDataFolder::FileNames(const std::string& folder) {
    std::lock_guard lock(mutex);
    std::vector<std::string> names;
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
    // Checked under the same lock as the move, so no other thread can create the target in
    // between.
    if (files.count(to)) {
        return false;
    }
    files[to] = it->second;
    files.erase(from);
    return true;
}

void MemoryDataFolder::FailNextWrites(int count) {
    std::lock_guard lock(mutex);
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

}  // namespace rt::memory
