#include "platform/desktop/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/desktop/DataFiles.h"

namespace rt::desktop {
namespace {

long ReadHolder(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    return pid > 0 ? pid : 0;
}

}  // namespace

DataFolderInUse::DataFolderInUse(const std::string& folder, long holder)
    : IoError("the data folder " + folder + " is in use by another running game" +
              (holder > 0 ? " (process " + std::to_string(holder) + ")" : std::string())),
      holder(holder) {}

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string path = DataFolder::PathCombine(folder, FileName);
    // A link or pipe in its place is set aside, never written through. Close-on-exec: a browser started
    // for a link must not keep the folder locked after the game ends.
    std::string problem;
    if (!SetAsideStandIn(path)) {
        error = "cannot open the lock file " + path + ": something other than a file stands there";
        return;
    }
    const int f = OpenRegularFile(path, O_RDWR | O_CREAT, 0644, problem);
    if (f < 0) {
        error = "cannot open the lock file " + path + ": " + problem;
        return;
    }
    while (::flock(f, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) {
            const long holder = ReadHolder(f);
            ::close(f);
            throw DataFolderInUse(folder, holder);
        }
        error = "cannot lock " + path + ": " + std::strerror(errno);
        ::close(f);
        return;
    }
    fd = f;
    const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        // The lock holds all the same; only the message of a second game loses the process id.
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd >= 0) ::close(fd);
}

}  // namespace rt::desktop
