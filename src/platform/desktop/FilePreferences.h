// Preferences kept in one JSON file in the data folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/services/DataFolder.h"
#include "platform/services/PreferenceMap.h"

namespace rt::desktop {

// The file is {"int":{"Age":13},"float":{"MusicVolume":0.5}}, keys sorted. It is read once at
// construction, key by key: a missing or empty file is an empty store; a value of the wrong kind
// or out of range, or an unknown section, is logged and counts as absent for its key alone. A file
// that does not parse, is not an object, is too large or cannot be read is read as empty, logged in
// one line and moved aside to "<file>.damaged-<n>" (DataFolder::MoveAside keeps the newest few).
// Writes go through the data folder's atomic replace. Save and OnPause (when something changed)
// write off the frame, on the data folder's thread, with its other saves; a failed write is logged
// and leaves the store changed, so the next pause or the quit writes again. OnQuit writes at once,
// after the data folder has finished the writes asked for before.
class FilePreferences : public PreferenceMap {
public:
    static constexpr const char* DefaultFileName = "Preferences.json";

    explicit FilePreferences(DataFolder& folder, std::string fileName = DefaultFileName);

    // Main thread: asks for the write and returns true (the write is durable once the data folder's
    // FinishWrites returns).
    bool Save() override;

    // The app calls these when the game pauses and when it quits (main thread).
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
    // Later writes asked for and those reported done (either way); a write's report that has not come
    // by the quit is written again there.
    std::uint64_t asked = 0, reported = 0;
    // Every write up to this one is on disk (as the quit's own write makes them).
    std::uint64_t durable = 0;
    // Reports queued for the main thread do nothing once the store has gone.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace rt::desktop
