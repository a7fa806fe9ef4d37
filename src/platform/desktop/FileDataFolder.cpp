/*
 * Stores the game's saves as real files under one folder. A write runs on the calling thread or is
 * queued for a worker, and both ways end in the same atomic write. A queued text stays in a map
 * until the worker is done with it, so a read, existence check or size query in between answers
 * from memory, not from the older file. One mutex guards the folder flags and the fault hook,
 * another the waiting texts, and the two are not held together.
 */
#include "platform/desktop/FileDataFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/desktop/DataFiles.h"

namespace rt::desktop {
namespace {

// Takes err as a value because a close or unlink between the failure and this call can change
// errno.
[[noreturn]] void ThrowErrno(const std::string& what, const std::string& path, int err) {
    throw IoError(what + " " + path + ": " + std::strerror(err));
}

// Flushes the directory entry, since a rename or unlink can otherwise be lost in a power cut. Best
// effort: a folder that cannot be opened is passed over, and a path without a folder part uses
// ".".
void FsyncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

FileDataFolder::FileDataFolder(std::string folderPath, MainThreadQueue* queue)
    : folder(std::move(folderPath)), queue(queue) {
    // Paths are built as folder + "/" + name, so "/data/game//" becomes "/data/game"; the size
    // check keeps a bare "/" from turning empty.
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    for (const std::string& removed : RemoveStaleTempFiles(folder)) {
        Log::Info("Removed unfinished temporary file " + removed);
    }
}

std::string FileDataFolder::DefaultFolder(const std::string& productName) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && home[0] ? home : ".") + "/.local/share";
    }
    return PathCombine(base, productName);
}

void FileDataFolder::EnsureFolder() {
    std::lock_guard lock(mutex);
    if (made) {
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        throw IoError("could not make the data folder " + folder + ": " + ec.message());
    }
    // Set only on success: a failed attempt is tried again by the next call, while a made folder
    // is not checked again.
    made = true;
}

// The path is returned even when the folder could not be made; a write that follows tries again
// and throws.
std::string FileDataFolder::DataFolderPath() {
    try {
        EnsureFolder();
    } catch (const IoError& e) {
        // Every save asks for the path; one line says it all.
        std::lock_guard lock(mutex);
        if (!reportedUnmade) Log::Error(e.what());
        reportedUnmade = true;
    }
    return folder;
}

std::string FileDataFolder::CheckReadBack() {
    try {
        EnsureFolder();
    } catch (const IoError& e) {
        return e.what();
    }
    const std::string probe = folder + "/.read-back-check";
    const std::string text = "read back";
    // Made afresh (O_EXCL never follows a link): a probe a crash left is removed, anything else set aside.
    int fd = -1;
    // Two rounds are enough: the first meets a leftover with EEXIST and clears the name, the
    // second creates the probe. An error other than EEXIST ends the loop at once, with errno kept
    // for the message below.
    for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
        fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) break;
        if (!SetAsideStandIn(probe)) return "the entry " + probe + " is in the way and cannot be set aside";
        if (!StandIn(probe)) ::unlink(probe.c_str());
    }
    if (fd < 0) {
        return std::string("files cannot be written there: ") + std::strerror(errno);
    }
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // Saved before close, which may overwrite errno.
    const int writeErr = errno;
    ::close(fd);
    std::string problem;
    if (!written) {
        problem = std::string("files cannot be written there: ") + std::strerror(writeErr);
    } else {
        try {
            if (ReadAllText(probe) != text) {
                problem = "a file written there reads back different";
            }
        } catch (const IoError& e) {
            problem = std::string("files written there cannot be read back: ") + e.what();
        }
    }
    ::unlink(probe.c_str());
    return problem;
}

FileDataFolder::~FileDataFolder() { FinishWrites(); }

void FileDataFolder::WriteAllTextLater(const std::string& path, std::string text, WriteDone done) {
    std::uint64_t id = 0;
    {
        std::lock_guard lock(pendingMutex);
        // Tells two writes of one path apart: if write 1 ends while write 2 waits, the entry holds
        // id 2 and stays; the end of write 2 removes it.
        id = ++writes;
        // Entered before the task is posted, so a read right after this call already finds the new
        // text.
        pending[path] = {id, text};
    }
    MainThreadQueue* q = queue ? queue : &MainQueue();
    writer.Post([this, path, text = std::move(text), done = std::move(done), id, q] {
        bool ok = true;
        std::string error;
        try {
            WriteAllText(path, text);
        } catch (const std::exception& e) {
            ok = false;
            error = e.what();
        }
        {
            // Reached after a failure too, so readers then get what the file holds, not the
            // unsaved text.
            std::lock_guard lock(pendingMutex);
            // A newer write of the same path keeps its own text for readers.
            if (auto it = pending.find(path); it != pending.end() && it->second.first == id) pending.erase(it);
        }
        if (!ok) Log::Info("could not save " + path + ": " + error);
        if (done) q->Post([done, ok, error] { done(ok, error); });
    });
}

void FileDataFolder::FinishWrites() {
    // On the worker itself this would wait for the very task that is calling, and never return.
    if (!writer.IsCurrent()) writer.WaitIdle();
}

std::string FileDataFolder::ReadAllText(const std::string& path) {
    {
        std::lock_guard lock(pendingMutex);
        if (auto it = pending.find(path); it != pending.end()) return it->second.second;
    }
    std::string problem;
    int fd = OpenRegularFile(path, O_RDONLY, 0, problem);
    if (fd < 0) {
        throw IoError("could not read " + path + ": " + problem);
    }
    struct stat st {};
    // Asks the open descriptor rather than the path, so the size belongs to the file being read.
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        ThrowErrno("could not read", path, err);
    }
    auto tooLarge = [&](std::size_t bytes) {
        ::close(fd);
        throw IoError("could not read " + path + ": too large (" + std::to_string(bytes) + " bytes, at most " +
                      std::to_string(MaxReadBytes) + ")");
    };
    if (static_cast<std::uintmax_t>(st.st_size) > MaxReadBytes) {
        tooLarge(static_cast<std::size_t>(st.st_size));
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            int err = errno;
            ::close(fd);
            ThrowErrno("could not read", path, err);
        }
        if (n == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        // The text can pass the limit by at most one buffer, 16384 bytes, before this stops it.
        if (text.size() > MaxReadBytes) {
            tooLarge(text.size());  // it grew after the size was taken
        }
    }
    ::close(fd);
    return text;
}

void FileDataFolder::WriteAllText(const std::string& path, std::string_view text) {
    EnsureFolder();
    if (!SetAsideStandIn(path)) {
        throw IoError("could not write " + path + ": what stands there is not a file and cannot be set aside");
    }
    FaultHook current;
    {
        // The hook is copied so that the mutex is free during the slow write.
        std::lock_guard lock(mutex);
        current = hook;
    }
    AtomicWriteFile(path, text, current);
}

bool FileDataFolder::FileExists(const std::string& path) {
    {
        std::lock_guard lock(pendingMutex);
        if (pending.count(path)) return true;
    }
    struct stat st {};
    // lstat does not follow links, so a dangling link counts as existing, while FileSize gives
    // nothing for a link.
    return ::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

void FileDataFolder::DeleteFile(const std::string& path) {
    // A file already gone counts as deleted.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        ThrowErrno("could not delete", path, errno);
    }
    FsyncFolderOf(path);
}

void FileDataFolder::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        ThrowErrno("could not rename " + from + " to", to, errno);
    }
    FsyncFolderOf(to);
}

bool FileDataFolder::RenameNoReplace(const std::string& from, const std::string& to) {
#ifndef __EMSCRIPTEN__  // the browser's file system has no renameat2
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        FsyncFolderOf(to);
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    // These three mean that the kernel or file system lacks the call or the flag, so the fallback
    // below runs; other errors are real failures.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        ThrowErrno("could not rename " + from + " to", to, errno);
    }
#endif
    // A file system without the no-replace rename: claim the name with an exclusive create, then
    // move over the claim, which no one else can have made.
    const int claim = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (claim < 0) {
        if (errno == EEXIST) {
            return false;
        }
        ThrowErrno("could not rename " + from + " to", to, errno);
    }
    ::close(claim);
    if (::rename(from.c_str(), to.c_str()) != 0) {
        // The empty claim is removed so that a failed move does not leave the name taken; errno is
        // saved first because unlink may change it.
        const int err = errno;
        ::unlink(to.c_str());
        ThrowErrno("could not rename " + from + " to", to, err);
    }
    FsyncFolderOf(to);
    return true;
}

std::optional<std::uint64_t> FileDataFolder::FileSize(const std::string& path) {
    {
        std::lock_guard lock(pendingMutex);
        if (auto it = pending.find(path); it != pending.end()) return it->second.second.size();
    }
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(st.st_size);
}

// A folder that cannot be opened gives an empty list. Names come in readdir order, unsorted;
// subfolders, links and the "." and ".." entries fail the S_ISREG test.
std::vector<std::string> FileDataFolder::FileNames(const std::string& folderPath) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folderPath.c_str());
    if (!dir) {
        return names;
    }
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat st {};
        if (::lstat((folderPath + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            names.push_back(name);
        }
    }
    ::closedir(dir);
    return names;
}

void FileDataFolder::SetFaultHook(FaultHook newHook) {
    std::lock_guard lock(mutex);
    // A write already under way keeps the hook it copied; the new one counts from the next write.
    hook = std::move(newHook);
}

}  // namespace rt::desktop
