/*
 * Requests are logged or counted under one mutex, and Opened returns a copy, so a caller can walk
 * the list while another thread adds to it.
 */
#include "platform/memory/RecordingAppInfo.h"

namespace rt::memory {

bool RecordingAppInfo::OpenUrl(const std::string& address) {
    std::lock_guard lock(mutex);
    opened.push_back(address);
    return openResult;
}

void RecordingAppInfo::Quit() {
    std::lock_guard lock(mutex);
    ++quits;
}

std::vector<std::string> RecordingAppInfo::Opened() const {
    std::lock_guard lock(mutex);
    return opened;
}

int RecordingAppInfo::QuitCount() const {
    std::lock_guard lock(mutex);
    return quits;
}

}  // namespace rt::memory
