// Preferences kept in one JSON file in the data folder.
#pragma once

#include <string>

#include "platform/services/DataFolder.h"
#include "platform/services/PreferenceMap.h"

namespace rt::desktop {

// The file is {"int":{"Age":13},"float":{"MusicVolume":0.5}}, keys sorted. It is read once at
// construction, key by key: a missing or empty file is an empty store; a value of the wrong kind
// or out of range, or an unknown section, is logged and counts as absent for its key alone. A file
// that does not parse, is not an object, is too large or cannot be read is read as empty, logged in
// one line and moved aside to "<file>.damaged-<n>" (DataFolder::MoveAside keeps the newest few).
// Writes go through the data folder's atomic replace, on Save and, when something changed, on
// OnPause and OnQuit.
class FilePreferences : public PreferenceMap {
public:
    static constexpr const char* DefaultFileName = "Preferences.json";

    explicit FilePreferences(DataFolder& folder, std::string fileName = DefaultFileName);

    bool Save() override;

    // The app calls these when the game pauses and when it quits.
    void OnPause();
    void OnQuit();

    const std::string& FilePath() const { return path; }

private:
    void Load();
    void MoveAside(const std::string& why);
    bool SaveLocked();
    std::string Text() const;

    DataFolder& folder;
    std::string path;
};

}  // namespace rt::desktop
