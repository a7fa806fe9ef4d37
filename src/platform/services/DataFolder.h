// The application's private data folder: path join and whole-file text reads and writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// A file operation that failed; the message names the path and the cause.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Any thread. Paths are full paths as built with PathCombine from DataFolderPath.
// Nothing is ever read or written through a link: an entry that stands where a file should be but is
// not a regular file (a link, a pipe) is refused by reads and set aside (the entry itself, logged)
// before a write, so a link in the folder can never reach a file outside it.
class DataFolder {
public:
    virtual ~DataFolder() = default;

    // The folder the game may write to; created on first use.
    virtual std::string DataFolderPath() = 0;

    // Joins with exactly one '/' between the parts; an absolute b or an empty a gives b.
    static std::string PathCombine(std::string_view a, std::string_view b);

    // Files larger than this are not read: the JSON reader refuses them anyway.
    static constexpr std::size_t MaxReadBytes = std::size_t{1} << 20;

    // The whole file. Throws IoError when it is missing, is not a regular file, cannot be read, or is
    // larger than MaxReadBytes (checked before it is read).
    virtual std::string ReadAllText(const std::string& path) = 0;

    // Replaces the whole file atomically: a reader sees either the old or the new text, never a
    // mix. On failure the old file is left as it was, no temporary file remains, and IoError is thrown.
    virtual void WriteAllText(const std::string& path, std::string_view text) = 0;

    // What a later write reports on the main thread: whether the file is durable, else why not.
    using WriteDone = std::function<void(bool ok, const std::string& error)>;

    // Main thread, returns at once: the write of WriteAllText, off the caller's frame. done (when given)
    // runs on the main thread, through the main-thread queue, once the file is durable or the write has
    // failed. Writes run one after another in the order asked, and until a write is done ReadAllText,
    // FileExists and FileSize of its path answer for the text it will write. The default writes now
    // and queues done.
    virtual void WriteAllTextLater(const std::string& path, std::string text, WriteDone done = {});
    // Any thread but the writer's: blocks until every write asked for so far is done (quitting waits here).
    virtual void FinishWrites() {}

    // True for an existing regular file, and for anything but a folder in its place (a link, a pipe),
    // which reads refuse: a caller then treats it as damaged, never as absent.
    virtual bool FileExists(const std::string& path) = 0;

    // Removes the file; a missing file is not an error. Throws IoError on other failures.
    virtual void DeleteFile(const std::string& path) = 0;

    // Moves from over to, replacing to atomically. Throws IoError on failure.
    virtual void Rename(const std::string& from, const std::string& to) = 0;

    // Moves from to to only if no file is there, atomically: false (and nothing moved) when to
    // exists, also when it was made a moment ago. Throws IoError on other failures.
    virtual bool RenameNoReplace(const std::string& from, const std::string& to) = 0;

    // Size in bytes of an existing regular file; nothing when it is missing or not a regular file.
    virtual std::optional<std::uint64_t> FileSize(const std::string& path) = 0;

    // Names (not paths) of the regular files directly inside folder, in no set order; empty when
    // the folder is missing or cannot be listed.
    virtual std::vector<std::string> FileNames(const std::string& folder) = 0;

    // How many set-aside copies of one file are kept.
    static constexpr std::size_t KeptDamagedCopies = 5;

    // Moves a damaged or unreadable file out of the way, to "<path>.damaged-<n>" with n one more
    // than the highest copy beside it, then removes the oldest copies beyond the newest keep, one
    // log line each. The file is moved, never copied, so a copy costs no space or time whatever
    // its size. Returns the new path; throws IoError when the move fails (the file stays).
    std::string MoveAside(const std::string& path, std::size_t keep = KeptDamagedCopies);
};

}  // namespace rt
