/*
 * Sends each line to standard error, the log file and an in-memory capture, as far as each is
 * switched on. The settings and buffers live in one LogState behind one mutex: the public methods
 * lock it, directly or through Write, and the helpers expect it to be held. Lines written before a
 * file is open can be held back, and OpenFile then puts them in the file ahead of new ones. File
 * writes are counted in bytes, and reaching the limit starts a rotation.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <string>

namespace rt {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    Log::FileOpener opener;
    std::string path;
    std::size_t size = 0;
    std::size_t maxBytes = Log::MaxFileBytes;
    bool echo = true;
    bool capturing = false;
    std::vector<Log::Entry> captured;
    bool holding = false;
    std::size_t holdLimit = 0;
    std::size_t heldDropped = 0;
    std::vector<Log::Entry> held;
};

void WriteToFile(LogState& s, LogLevel level, std::string_view line) {
    std::fputs(level == LogLevel::Error ? "E " : "I ", s.file);
    std::fwrite(line.data(), 1, line.size(), s.file);
    std::fputc('\n', s.file);
    // The 3 covers the two-character level prefix and the newline, so "abc" counts as 6 bytes.
    s.size += line.size() + 3;
}

void CloseLocked(LogState& s) {
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void StopHolding(LogState& s) {
    s.holding = false;
    s.held.clear();
    s.held.shrink_to_fit();
    s.heldDropped = 0;
}

LogState& State() {
    // Created on first use, so logging also works from the constructors of other static objects.
    static LogState state;
    return state;
}

// Keeps one old log: the full file becomes "<path>.1" and writing goes on in a fresh one. Should
// the rename fail, the full file is started again rather than left to grow.
void RotateLocked(LogState& s) {
    // Closed first, because some platforms refuse to rename an open file.
    CloseLocked(s);
    std::error_code ec;
    std::filesystem::rename(s.path, s.path + ".1", ec);
    if (ec) {
        std::cerr << "cannot rotate log file " << s.path << ": " << ec.message() << '\n';
    }
    // The opener runs with the mutex held, so it must not call Log itself; for the same reason,
    // failures here go straight to std::cerr.
    s.file = s.opener(s.path, false);
    if (!s.file) std::cerr << "cannot open log file " << s.path << '\n';
    s.size = 0;
}

}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.echo) {
        std::cerr << line << '\n';
    }
    if (s.file) {
        WriteToFile(s, level, line);
        // Flushed after each line, so what was logged survives if the process dies later.
        std::fflush(s.file);
        if (s.size >= s.maxBytes) {
            RotateLocked(s);
        }
    } else if (s.holding) {
        // Keeps the earliest lines and only counts the rest: with a limit of 1000, 1003 lines
        // leave 1000 held and 3 counted.
        if (s.held.size() < s.holdLimit)
            s.held.push_back({level, std::string(line)});
        else
            ++s.heldDropped;
    }
    if (s.capturing) {
        s.captured.push_back({level, std::string(line)});
    }
}

void Log::OpenFile(const std::string& path, std::size_t maxBytes, FileOpener opener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    CloseLocked(s);
    s.path = path;
    s.maxBytes = maxBytes;
    s.opener = opener ? std::move(opener) : [](const std::string& p, bool append) {
        return std::fopen(p.c_str(), append ? "a" : "w");
    };
    s.file = s.opener(path, true);
    if (!s.file) {
        std::cerr << "cannot open log file " << path << '\n';
        StopHolding(s);
        return;
    }
    // The size of what was opened, not of whatever a path might name by now.
    std::fseek(s.file, 0, SEEK_END);
    // ftell gives -1 on failure, which then counts as an empty file.
    const long existing = std::ftell(s.file);
    s.size = existing > 0 ? static_cast<std::size_t>(existing) : 0;
    if (s.size >= maxBytes) RotateLocked(s);
    if (!s.file) {
        StopHolding(s);
        return;
    }
    // No rotation happens inside this loop. The bytes are still counted, so the next Write rotates
    // if they passed the limit.
    for (const auto& e : s.held) WriteToFile(s, e.level, e.line);
    if (s.heldDropped > 0)
        WriteToFile(s, LogLevel::Info, std::to_string(s.heldDropped) + " more start-up lines went to standard error only");
    std::fflush(s.file);
    StopHolding(s);
}

void Log::HoldUntilOpen(std::size_t maxLines) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.holding = true;
    s.holdLimit = maxLines;
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    CloseLocked(s);
    StopHolding(s);
}

void Log::SetEcho(bool echo) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

void Log::StartCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.capturing = true;
    s.captured.clear();
}

std::vector<Log::Entry> Log::StopCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.capturing = false;
    // Hands the lines over without copying them; StartCapture clears the list before it is used
    // again.
    return std::move(s.captured);
}

std::vector<Log::Entry> Log::Captured() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.captured;
}

}  // namespace rt
