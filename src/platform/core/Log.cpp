#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace rt {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool echo = true;
    bool capturing = false;
    std::vector<Log::Entry> captured;
};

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
        s.file << (level == LogLevel::Error ? "E " : "I ") << line << '\n';
        s.file.flush();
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
    }
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.file.close();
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
