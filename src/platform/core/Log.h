// The debug log: plain text lines at the ordinary or the error level, to standard error and a log file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class LogLevel { Info, Error };

class Log {
public:
    // Thread-safe. Writes one line as it stands (no prefix of the game's own) to standard error
    // and, once a file is opened, to the log file.
    static void Info(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // The log file is rotated when it reaches this size: it becomes "<path>.1" (replacing the
    // older one) and a fresh file starts, so at most twice this stays on disk.
    static constexpr std::size_t MaxFileBytes = std::size_t{1} << 20;

    // Opens the file at path for appending (append true) or afresh, or gives null. The platform passes
    // one that keeps its rules for its own files (the desktop's never opens through a link).
    using FileOpener = std::function<std::FILE*(const std::string& path, bool append)>;

    // Opens (appends to) the log file, rotating it first when it is already full; a failure to open
    // is reported on standard error only. Lines held since HoldUntilOpen are written to it first.
    // Without an opener the file is opened with fopen. maxBytes is for tests.
    static void OpenFile(const std::string& path, std::size_t maxBytes = MaxFileBytes, FileOpener opener = {});
    // Keeps up to maxLines lines written from now until the log file opens, so that start-up lines
    // written before the data folder is known still reach the file. CloseFile drops what is held.
    static void HoldUntilOpen(std::size_t maxLines = 1000);
    static void CloseFile();
    // Silences standard error (the file and the capture still receive lines); for quiet test runs.
    static void SetEcho(bool echo);

    // Records every line from now on, for tests. Thread-safe.
    struct Entry {
        LogLevel level;
        std::string line;
    };
    static void StartCapture();
    static std::vector<Entry> StopCapture();
    static std::vector<Entry> Captured();
};

}  // namespace rt
