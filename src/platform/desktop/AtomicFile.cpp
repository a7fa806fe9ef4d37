#include "platform/desktop/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <tuple>

#include "platform/services/DataFolder.h"

namespace rt::desktop {
namespace {

constexpr std::string_view TempMarker = ".partial-";
constexpr std::size_t TempSuffixLength = 6;

std::pair<std::string, std::string> SplitPath(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string TempTemplate(const std::string& folder, const std::string& name) {
    return folder + "/." + name + std::string(TempMarker) + std::string(TempSuffixLength, 'X');
}

// A fresh unused name with the temporary pattern, for the backup link of the old file.
std::string FreshTempName(const std::string& folder, const std::string& name) {
    static const char chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 rng{std::random_device{}()};
    std::string base = TempTemplate(folder, name);
    for (std::size_t i = base.size() - TempSuffixLength; i < base.size(); ++i) {
        base[i] = chars[rng() % (sizeof chars - 1)];
    }
    return base;
}

[[noreturn]] void Throw(const std::string& path, WriteStep step, int err) {
    throw IoError("could not write " + path + ": " + WriteStepName(step) + " failed: " + std::strerror(err));
}

// The errno of a write loop, 0 once every byte is written.
int WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Copies from into a new file to (which must not exist) and fsyncs it; 0 or the errno of the failure.
int CopyFile(const std::string& from, const std::string& to, mode_t mode) {
    const int in = ::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) {
        return errno;
    }
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (out < 0) {
        const int err = errno;
        ::close(in);
        return err;
    }
    int err = 0;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            err = n < 0 ? errno : 0;
            break;
        }
        for (ssize_t done = 0; done < n && err == 0;) {
            const ssize_t w = ::write(out, buffer + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno != EINTR) {
                err = errno;
            } else if (w > 0) {
                done += w;
            }
        }
        if (err != 0) {
            break;
        }
    }
    if (err == 0 && ::fsync(out) != 0) {
        err = errno;
    }
    if (::close(out) != 0 && err == 0) {
        err = errno;
    }
    ::close(in);
    if (err != 0) {
        ::unlink(to.c_str());
    }
    return err;
}

FolderSync& PlatformFolderSync() {
    static FolderSync sync;
    return sync;
}

// The errno of opening and fsyncing a folder, 0 when its entries are on disk.
int SyncFolder(const std::string& folder) {
    int err = 0;
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0 || ::fsync(dirFd) != 0) {
        err = errno;
    }
    if (dirFd >= 0) {
        ::close(dirFd);
    }
    if (err == 0 && PlatformFolderSync()) err = PlatformFolderSync()(folder);
    return err;
}

// One replacement of a file, step by step. Each step is one system call behind the fault hook; a step
// that fails undoes what the steps before it left (the temporary file, the backup name) and throws.
class Replacement {
public:
    Replacement(const std::string& path, const FaultHook& hook) : path(path), hook(hook) {
        std::tie(folder, name) = SplitPath(path);
        if (name.empty()) {
            throw IoError("could not write " + path + ": not a file path");
        }
        temp = TempTemplate(folder, name);
    }

    ~Replacement() {
        if (lockFd >= 0) ::close(lockFd);
    }

    void Run(std::string_view bytes) {
        OpenTemporary();
        if (int err = Attempt(WriteStep::Write, [&] { return WriteAll(fd, bytes); })) {
            FailStep(WriteStep::Write, err);
        }
        if (int err = Attempt(WriteStep::Fsync, [&] { return ::fsync(fd) != 0 ? errno : 0; })) {
            FailStep(WriteStep::Fsync, err);
        }
        if (int err = Attempt(WriteStep::Close, [&] { return CloseTemporary(); })) {
            FailStep(WriteStep::Close, err);
        }
        if (int err = KeepOldUnderSecondName()) {
            FailStep(WriteStep::BackupCopy, err);
        }
        if (int err = Attempt(WriteStep::Rename, [&] { return RenameOverTarget(); })) {
            DropBackup();
            FailStep(WriteStep::Rename, err);
        }
        if (int err = Attempt(WriteStep::FolderFsync, [&] { return SyncFolder(folder); })) {
            PutOldBack();
            Throw(path, WriteStep::FolderFsync, err);
        }
        DropBackup();
    }

private:
    // The errno of call, or EIO when the hook fails the step before it runs.
    template <class Call>
    int Attempt(WriteStep step, Call&& call) {
        if (hook && hook(step)) {
            return EIO;
        }
        return call();
    }

    void OpenTemporary() {
        if (int err = Attempt(WriteStep::Open, [&] {
                fd = mkostemp(temp.data(), O_CLOEXEC);
                return fd < 0 ? errno : 0;
            })) {
            Throw(path, WriteStep::Open, err);  // nothing was made yet
        }
        // Locked until this replacement ends (the rename included, so on a second descriptor that
        // outlives the first's close): a tidy-up of another process never takes a file still in use.
        lockFd = ::dup(fd);
        if (lockFd >= 0) ::flock(lockFd, LOCK_EX);
        // Keep the old file's permission bits, else the usual rw-r--r--; bits that would leave the
        // owner unable to read the new file back are never kept. Only a regular file counts as the old
        // one: a link in its place is replaced, never followed.
        struct stat old {};
        hadOld = ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
        oldMode = old.st_mode & 07777;
        fchmod(fd, hadOld && (old.st_mode & S_IRUSR) ? (old.st_mode & 07777) : 0644);
    }

    int CloseTemporary() {
        int closed = ::close(fd);
        int err = closed != 0 ? errno : 0;
        fd = -1;
        return err;
    }

    int RenameOverTarget() { return ::rename(temp.c_str(), path.c_str()) != 0 ? errno : 0; }

    // A second name for the old file lets a failed folder fsync put it back after the rename. No hard
    // links on this file system: a copy keeps the same promise. Without either, the old file could not
    // be put back, so the write stops before the rename (the errno of the copy is returned).
    int KeepOldUnderSecondName() {
        if (!hadOld) {
            return 0;
        }
        backup = FreshTempName(folder, name);
        if (Attempt(WriteStep::Link, [&] { return ::link(path.c_str(), backup.c_str()) != 0 ? errno : 0; }) == 0) {
            return 0;
        }
        const int err = Attempt(WriteStep::BackupCopy, [&] { return CopyFile(path, backup, oldMode); });
        if (err != 0) {
            ::unlink(backup.c_str());
            backup.clear();
        }
        return err;
    }

    void DropBackup() {
        if (!backup.empty()) {
            ::unlink(backup.c_str());
        }
    }

    // After the rename: the old file back under its name, or no file when there was none.
    void PutOldBack() {
        if (!backup.empty()) {
            ::rename(backup.c_str(), path.c_str());
        } else if (!hadOld) {
            ::unlink(path.c_str());
        }
    }

    [[noreturn]] void FailStep(WriteStep step, int err) {
        if (fd >= 0) {
            ::close(fd);
        }
        ::unlink(temp.c_str());
        Throw(path, step, err);
    }

    const std::string& path;
    const FaultHook& hook;
    std::string folder, name, temp, backup;
    int fd = -1;
    int lockFd = -1;
    bool hadOld = false;
    mode_t oldMode = 0644;
};

}  // namespace

const char* WriteStepName(WriteStep step) {
    switch (step) {
        case WriteStep::Open: return "open";
        case WriteStep::Write: return "write";
        case WriteStep::Fsync: return "fsync";
        case WriteStep::Close: return "close";
        case WriteStep::Link: return "backup link";
        case WriteStep::BackupCopy: return "backup copy";
        case WriteStep::Rename: return "rename";
        case WriteStep::FolderFsync: return "folder fsync";
    }
    return "step";
}

bool IsTempFileName(std::string_view fileName) {
    if (fileName.size() < 2 + TempMarker.size() + TempSuffixLength || fileName.front() != '.') {
        return false;
    }
    std::size_t marker = fileName.size() - TempSuffixLength - TempMarker.size();
    return fileName.substr(marker, TempMarker.size()) == TempMarker;
}

void SetFolderSync(FolderSync sync) { PlatformFolderSync() = std::move(sync); }

void AtomicWriteFile(const std::string& path, std::string_view bytes, const FaultHook& hook) {
    Replacement(path, hook).Run(bytes);
}

std::vector<std::string> RemoveStaleTempFiles(const std::string& folder) {
    std::vector<std::string> removed;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        return removed;
    }
    while (dirent* entry = ::readdir(dir)) {
        std::string_view fileName = entry->d_name;
        if (!IsTempFileName(fileName)) {
            continue;
        }
        std::string full = folder + "/" + std::string(fileName);
        struct stat st {};
        if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(full.c_str()) == 0) {
            removed.push_back(full);
        }
    }
    ::closedir(dir);
    return removed;
}

std::vector<std::string> RemoveAbandonedTempFiles(const std::string& folder) {
    std::vector<std::string> removed;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        return removed;
    }
    const time_t now = ::time(nullptr);
    while (dirent* entry = ::readdir(dir)) {
        std::string_view fileName = entry->d_name;
        if (!IsTempFileName(fileName)) {
            continue;
        }
        std::string full = folder + "/" + std::string(fileName);
        const int fd = ::open(full.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat st {};
        // A writer locks its file before the first byte: one that can be locked, and has bytes, is
        // abandoned. An empty one may be a moment from its lock, so it has to be old as well.
        const bool abandoned = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &st) == 0 &&
                               S_ISREG(st.st_mode) && (st.st_size > 0 || now - st.st_mtime > 10);
        if (abandoned && ::unlink(full.c_str()) == 0) {
            removed.push_back(full);
        }
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}

}  // namespace rt::desktop
