// One running game per data folder: an exclusive lock held for as long as this object lives.
#pragma once

#include <string>

#include "platform/services/DataFolder.h"

namespace rt::desktop {

// Another running game holds the data folder; holder is its process id, or 0 when unknown.
class DataFolderInUse : public IoError {
public:
    DataFolderInUse(const std::string& folder, long holder);
    long holder;
};

// The lock is the file ".lock" in the folder, locked with flock: the system drops it when the process
// ends, however it ends, so a crash never leaves the folder locked. The holder's process id is written
// into the file for the message a second game prints.
class DataFolderLock {
public:
    static constexpr const char* FileName = ".lock";

    // Makes the folder when needed and takes the lock without waiting. Throws DataFolderInUse when
    // another process (or another lock in this one) holds it. When the lock file cannot be made at all
    // (a read-only folder) nothing is held and Error() says why; the game then runs as before.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool Held() const { return fd >= 0; }
    const std::string& Error() const { return error; }

private:
    int fd = -1;
    std::string error;
};

}  // namespace rt::desktop
