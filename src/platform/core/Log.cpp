#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>

namespace rt {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool echo = true;
    bool capturing = false;
    std::vector<Log::Entry> captured;
    bool holding = false;
    std::size_t holdLimit = 0;
    std::size_t heldDropped = 0;
    std::vector<Log::Entry> held;
};

void WriteToFile(LogState& s, LogLevel level, std::string_view line) {
    s.file << (level == LogLevel::Error ? "E " : "I ") << line << '\n';
}

void StopHolding(LogState& s) {
    s.holding = false;
    s.held.clear();
    s.held.shrink_to_fit();
    s.heldDropped = 0;
}

LogState& State() {
    static LogState state;
    return state;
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
    if (s.file.is_open()) {
        WriteToFile(s, level, line);
        s.file.flush();
    } else if (s.holding) {
        if (s.held.size() < s.holdLimit)
            s.held.push_back({level, std::string(line)});
        else
            ++s.heldDropped;
    }
    if (s.capturing) {
        s.captured.push_back({level, std::string(line)});
    }
}

void Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.file.close();
    s.file.open(path, std::ios::app);
    if (!s.file.is_open()) {
        std::cerr << "cannot open log file " << path << '\n';
        StopHolding(s);
        return;
    }
    for (const auto& e : s.held) WriteToFile(s, e.level, e.line);
    if (s.heldDropped > 0)
        WriteToFile(s, LogLevel::Info, std::to_string(s.heldDropped) + " more start-up lines went to standard error only");
    s.file.flush();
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
    s.file.close();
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
    return std::move(s.captured);
}

std::vector<Log::Entry> Log::Captured() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.captured;
}

}  // namespace rt
