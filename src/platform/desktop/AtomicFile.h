// Atomic whole-file replacement on a POSIX file system, with a fault hook for tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::desktop {

// The steps of one replacement, in order. Link makes a second name for the old file; where hard
// links are not available (or the hook fails Link) BackupCopy copies it instead.
enum class WriteStep { Open, Write, Fsync, Close, Link, BackupCopy, Rename, FolderFsync };
const char* WriteStepName(WriteStep step);

// Called before each step; returning true makes that step fail as an I/O error. A hook may also
// end the process there to simulate a crash.
using FaultHook = std::function<bool(WriteStep)>;

// Replaces path with bytes: a temporary file in the same folder is written, flushed, fsynced,
// closed and renamed over path, then the folder is fsynced. If any step fails the old file is
// left as it was (also when the folder fsync fails after the rename: a hard link to the old file,
// or a copy of it where links are not available, is put back), the temporary file is removed, and
// rt::IoError is thrown. When neither a link nor a copy of the old file can be made, the write fails
// before the rename. The new file keeps the old one's permission bits when they
// let the owner read it, else it is rw-r--r--.
void AtomicWriteFile(const std::string& path, std::string_view bytes, const FaultHook& hook = {});

// Where a folder's fsync does not reach lasting storage (a browser's file system, held in memory and
// copied into its database), the platform names what does: called after the folder's fsync, it returns 0
// once the folder's entries are kept, else an errno. Set once, before any write.
using FolderSync = std::function<int(const std::string& folder)>;
void SetFolderSync(FolderSync sync);

// Temporary files are named ".<name>.partial-XXXXXX" beside their target.
bool IsTempFileName(std::string_view fileName);

// Removes temporary files a crash left in folder; returns the paths removed. For a folder this
// process alone writes (the locked data folder).
std::vector<std::string> RemoveStaleTempFiles(const std::string& folder);

// The same for a folder other running games may write at the same time (the pictures folder): a
// temporary file whose writer still holds its lock stays, as does an empty one made in the last
// seconds. Links are never followed.
std::vector<std::string> RemoveAbandonedTempFiles(const std::string& folder);

}  // namespace rt::desktop
