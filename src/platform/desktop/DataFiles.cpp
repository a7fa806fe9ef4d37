#include "platform/desktop/DataFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/services/DataFolder.h"

namespace rt::desktop {
namespace {

constexpr std::string_view DamagedMarker = ".damaged-";

std::optional<std::string> KindOf(mode_t mode) {
    if (S_ISREG(mode) || S_ISDIR(mode)) return std::nullopt;
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "a device";
}

std::pair<std::string, std::string> SplitPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The highest n of the entries "<name>.damaged-<n>" in folder, of any kind: a link set aside earlier counts too.
std::uint64_t HighestCopy(const std::string& folder, const std::string& name) {
    std::uint64_t highest = 0;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    while (dirent* entry = ::readdir(dir)) {
        const std::string_view candidate = entry->d_name;
        if (candidate.size() <= name.size() + DamagedMarker.size() || candidate.substr(0, name.size()) != name ||
            candidate.substr(name.size(), DamagedMarker.size()) != DamagedMarker)
            continue;
        const std::string_view digits = candidate.substr(name.size() + DamagedMarker.size());
        std::uint64_t n = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (ec == std::errc() && end == digits.data() + digits.size() && n > highest) highest = n;
    }
    ::closedir(dir);
    return highest;
}

// Renames from to to unless something is there; EEXIST when it is. Where the file system has no
// no-replace rename, a second name is made with link(2), which never replaces and, on a link, names
// the link itself.
int MoveNoReplace(const std::string& from, const std::string& to) {
#ifdef __EMSCRIPTEN__
    // The browser's file system has neither a no-replace rename nor hard links. Only this page writes the
    // folder (it holds the data folder's lock), so the name cannot be taken between the look and the rename.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
#else
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    if (::unlink(from.c_str()) != 0) {
        const int err = errno;
        ::unlink(to.c_str());
        return err;
    }
    return 0;
#endif
}

}  // namespace

std::optional<std::string> StandIn(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return KindOf(st.st_mode);
}

int OpenRegularFile(const std::string& path, int flags, unsigned mode, std::string& problem) {
    // Looked at first, so that nothing but a file is ever opened (opening a device can act on it).
    if (const auto standIn = StandIn(path)) {
        problem = "it is " + *standIn + ", not a file";
        return -1;
    }
    // O_NOFOLLOW and the check after opening close the gap in which a link or pipe could take its place.
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        const int err = errno;
        problem = err == ELOOP ? std::string("it is a symbolic link, not a file") : std::strerror(err);
        errno = err;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const auto kind = KindOf(st.st_mode);
        problem = "it is " + kind.value_or(std::string("a folder")) + ", not a file";
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::string SetAsideEntry(const std::string& path) {
    const auto [folder, name] = SplitPath(path);
    for (std::uint64_t n = HighestCopy(folder, name) + 1;; ++n) {
        const std::string aside = path + std::string(DamagedMarker) + std::to_string(n);
        const int err = MoveNoReplace(path, aside);
        if (err == 0) return aside;
        if (err != EEXIST) throw IoError("could not set aside " + path + ": " + std::strerror(err));
    }
}

bool SetAsideStandIn(const std::string& path) {
    const std::optional<std::string> standIn = StandIn(path);
    if (!standIn) return true;
    try {
        const std::string aside = SetAsideEntry(path);
        Log::Info(path + " is " + *standIn + ", not a file: set aside as " + aside +
                  "; nothing is read or written through it");
        return true;
    } catch (const IoError& e) {
        Log::Info(path + " is " + *standIn + ", not a file, and could not be set aside: " + e.what());
        return false;
    }
}

std::FILE* OpenLogFile(const std::string& path, bool append) {
    std::string problem;
    const int fd = OpenRegularFile(path, O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC), 0644, problem);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, append ? "a" : "w");
    if (!file) ::close(fd);
    return file;
}

}  // namespace rt::desktop
