// Opening the data folder's own files: never through a link, and only when they are regular files.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace rt::desktop {

// What stands at path in place of a regular file: "a symbolic link", "a named pipe", "a socket" or
// "a device"; nothing for a regular file, a folder or no entry at all. The entry itself is looked
// at, never what a link points to.
std::optional<std::string> StandIn(const std::string& path);

// open(2) of a data file that follows no link (O_NOFOLLOW) and refuses anything but a regular file;
// a pipe in its place is never waited on. Returns the descriptor (close-on-exec, blocking), or -1 with
// problem saying why (the error text, or what stands there instead of a file).
int OpenRegularFile(const std::string& path, int flags, unsigned mode, std::string& problem);

// Moves the entry at path itself (a link is renamed, never followed) to "<path>.damaged-<n>", n one
// more than the highest number of any entry so named beside it, without replacing anything. Returns
// the new path; throws IoError when it cannot be moved.
std::string SetAsideEntry(const std::string& path);

// When something other than a regular file stands at path (a link, a pipe), moves that entry itself
// aside as SetAsideEntry does and logs it, so that nothing is read or written through it. True when
// path is now free or a regular file; false (logged) when the entry could not be moved.
bool SetAsideStandIn(const std::string& path);

// A log file opened as OpenRegularFile does, appending or afresh (the opener Log::OpenFile takes).
std::FILE* OpenLogFile(const std::string& path, bool append);

}  // namespace rt::desktop
