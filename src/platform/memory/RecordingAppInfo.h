// The application facts in memory: settable facts; records opened addresses and quit requests.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/services/AppInfo.h"

namespace rt::memory {

class RecordingAppInfo : public AppInfo {
public:
    std::string Identifier() override { return identifier; }
    std::string Version() override { return version; }
    std::string ProductName() override { return productName; }
    AppSettings Settings() override { return settings; }
    bool IsAndroid() override { return android; }
    bool InternetReachable() override { return reachable; }
    // Records every address, openable or not; returns openResult.
    bool OpenUrl(const std::string& address) override;
    void Quit() override;

    std::vector<std::string> Opened() const;
    int QuitCount() const;

    // The game's own facts are its content settings' (content/settings.json): the owner sets them here.
    std::string identifier;
    std::string version = "1.0.0";
    std::string productName;
    bool android = false;
    bool reachable = true;
    bool openResult = true;
    AppSettings settings;

private:
    mutable std::mutex mutex;
    std::vector<std::string> opened;
    int quits = 0;
};

}  // namespace rt::memory
