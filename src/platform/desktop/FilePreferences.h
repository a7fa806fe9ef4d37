// Preferences kept in one JSON file in the data folder.
#pragma once

#include <string>

#include "platform/services/DataFolder.h"
#include "platform/services/PreferenceMap.h"

namespace rt::desktop {

// The file is {"int":{"Age":13},"float":{"MusicVolume":0.5}}, keys sorted. It is read once at
// construction; a missing file is an empty store. A damaged file (bad JSON or a wrong shape) is
// read as empty, logged in one line and moved aside to "<file>.damaged" (".damaged.2" and so on
// when that name is taken), so no earlier copy is overwritten. Writes go through the data
// folder's atomic replace, on Save and, when something changed, on OnPause and OnQuit.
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
