/*
 * Keeps int and float preferences in memory and mirrors them in one JSON file through the data
 * folder. Construction loads the file; a damaged one is set aside and the values begin empty. A
 * pause queues a write if something changed, and its outcome comes back later as a callback.
 * Counters of writes asked for, reported and known stored tell the quit path whether it must write
 * once more itself.
 */
#include "platform/desktop/FilePreferences.h"

#include <algorithm>

#include "platform/core/JsonRecords.h"
#include "platform/core/Log.h"

namespace rt::desktop {

FilePreferences::FilePreferences(DataFolder& folder, std::string fileName)
    : folder(folder), path(DataFolder::PathCombine(folder.DataFolderPath(), fileName)) {
    Load();
}

void FilePreferences::Load() {
    if (!folder.FileExists(path)) {
        return;
    }
    const json::Limits limits;
    // Checked before reading, so an oversized file is not loaded into memory; where no size is
    // given, as for a link, the read below decides.
    if (auto size = folder.FileSize(path); size && *size > limits.maxBytes) {
        MoveAside(std::to_string(*size) + " bytes, more than the " + std::to_string(limits.maxBytes) + " a preferences file may hold");
        return;
    }
    std::string text;
    try {
        text = folder.ReadAllText(path);
    } catch (const IoError& e) {
        // The next save would replace it unread; keep it for whoever can read it.
        MoveAside(e.what());
        return;
    }
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        return;  // an empty file holds no preferences; nothing is damaged
    }
    Value root;
    try {
        root = json::Parse(text, limits);
    } catch (const json::JsonError& e) {
        MoveAside(e.what());
        return;
    }
    if (root.GetKind() != Value::Kind::Object) {
        MoveAside("the top level is not an object");
        return;
    }
    // Key by key: a bad value counts as absent for its key alone, the others keep theirs.
    Values loaded;
    for (const auto& [section, body] : root.Members()) {
        if (section != "int" && section != "float") {
            Log::Info("Preferences file " + path + ": unknown section \"" + section + "\" ignored");
            continue;
        }
        if (body.GetKind() != Value::Kind::Object) {
            Log::Info("Preferences file " + path + ": section \"" + section + "\" is not an object; its keys are absent");
            continue;
        }
        for (const auto& [key, value] : body.Members()) {
            try {
                if (section == "int") {
                    loaded[key] = json::ToInt32(value, section + "." + key);
                } else {
                    loaded[key] = json::ToFloat(value, section + "." + key);
                }
            } catch (const json::JsonError& e) {
                // Also drops a value the other section gave the same key earlier: a good int
                // followed by a bad float leaves the key absent.
                loaded.erase(key);
                Log::Info("Preferences file " + path + ": " + e.what() + "; \"" + key + "\" counts as absent");
            }
        }
    }
    values = std::move(loaded);
}

void FilePreferences::MoveAside(const std::string& why) {
    try {
        const std::string aside = folder.MoveAside(path);
        Log::Info("Preferences file " + path + " is damaged (" + why + "); starting empty, kept as " + aside);
    } catch (const IoError& e) {
        Log::Info("Preferences file " + path + " is damaged (" + why + "); starting empty, not moved aside: " +
                  e.what());
    }
}

// The caller holds the mutex, and the write runs on the calling thread. On failure dirty keeps its
// value.
bool FilePreferences::SaveLocked() {
    try {
        folder.WriteAllText(path, Text());
    } catch (const std::exception& e) {
        Log::Error(std::string("Preferences not saved: ") + e.what());
        return false;
    }
    dirty = false;
    return true;
}

// Reads values without locking, so the caller must hold the mutex. Both sections are written even
// when empty, and a key lands in the one that matches its type.
std::string FilePreferences::Text() const {
    json::Writer w;
    w.BeginObject();
    for (bool ints : {true, false}) {
        w.Key(ints ? "int" : "float");
        w.BeginObject();
        for (const auto& [key, value] : values) {
            if (ints && std::holds_alternative<std::int32_t>(value)) {
                w.Key(key);
                w.Int(std::get<std::int32_t>(value));
            } else if (!ints && std::holds_alternative<float>(value)) {
                w.Key(key);
                w.Float(std::get<float>(value));
            }
        }
        w.EndObject();
    }
    w.EndObject();
    return w.Take();
}

// True means the write was asked for, not that it is stored; a failure shows up later in the
// callback.
bool FilePreferences::Save() {
    std::string text;
    std::uint64_t id = 0;
    {
        std::lock_guard lock(mutex);
        text = Text();
        dirty = false;
        id = ++asked;
    }
    // The callback may run after this object is gone; the expired pointer then stops it before it
    // touches a member.
    std::weak_ptr<int> alive = life;
    folder.WriteAllTextLater(path, std::move(text), [this, alive, id](bool ok, const std::string& error) {
        if (!alive.lock()) return;
        std::lock_guard lock(mutex);
        reported = std::max(reported, id);
        // A newer write that is already on disk makes an older one's failure harmless.
        if (ok || id <= durable) return;
        Log::Error("Preferences not saved: " + error);
        // Marks the values unsaved again, so the next pause or quit retries.
        dirty = true;
    });
    return true;
}

void FilePreferences::OnPause() {
    bool changed = false;
    {
        std::lock_guard lock(mutex);
        changed = dirty;
    }
    // Outside the lock, since Save takes the mutex itself.
    if (changed) Save();
}

void FilePreferences::OnQuit() {
    // Runs after the folder's FinishWrites. With asked 3 and reported 2, the third outcome is
    // unknown, so the values are written again here; success sets reported and durable to 3, and a
    // late failure report for id 3 is ignored.
    std::lock_guard lock(mutex);
    // The writes asked for are done by now, but a failure's report may still wait in the queue.
    if (dirty || reported < asked) {
        if (SaveLocked()) reported = durable = asked;
    }
}

}  // namespace rt::desktop
