#include "platform/desktop/FilePreferences.h"

#include "platform/JsonRecords.h"
#include "platform/Log.h"

namespace rt::desktop {

FilePreferences::FilePreferences(DataFolder& folder, std::string fileName)
    : folder(folder), path(DataFolder::PathCombine(folder.PersistentDataPath(), fileName)) {
    Load();
}

void FilePreferences::Load() {
    if (!folder.FileExists(path)) {
        return;
    }
    std::string text;
    try {
        text = folder.ReadAllText(path);
    } catch (const IoError& e) {
        Log::Info(std::string("Preferences not read, starting empty: ") + e.what());
        return;
    }
    Values loaded;
    try {
        json::Node root = json::Parse(text);
        if (root.kind != json::Node::Kind::Object) {
            throw json::JsonError("the top level is not an object");
        }
        for (const auto& [section, body] : root.members) {
            if (section != "int" && section != "float") {
                throw json::JsonError("unknown section \"" + section + "\"");
            }
            if (body.kind != json::Node::Kind::Object) {
                throw json::JsonError("section \"" + section + "\" is not an object");
            }
            for (const auto& [key, value] : body.members) {
                if (section == "int") {
                    loaded[key] = json::ToInt32(value, section + "." + key);
                } else {
                    loaded[key] = json::ToFloat(value, section + "." + key);
                }
            }
        }
    } catch (const json::JsonError& e) {
        MoveAside(e.what());
        return;
    }
    values = std::move(loaded);
}

void FilePreferences::MoveAside(const std::string& why) {
    std::string aside = path + ".damaged";
    try {
        // Never over an older copy, nor over a file made under that name a moment ago.
        for (int n = 2; !folder.RenameNoReplace(path, aside); ++n) {
            aside = path + ".damaged." + std::to_string(n);
        }
        Log::Info("Preferences file " + path + " is damaged (" + why + "); starting empty, kept as " + aside);
    } catch (const IoError& e) {
        Log::Info("Preferences file " + path + " is damaged (" + why + "); starting empty, not moved aside: " +
                  e.what());
    }
}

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

bool FilePreferences::Save() {
    std::lock_guard lock(mutex);
    return SaveLocked();
}

void FilePreferences::OnPause() {
    std::lock_guard lock(mutex);
    if (dirty) {
        SaveLocked();
    }
}

void FilePreferences::OnQuit() { OnPause(); }

}  // namespace rt::desktop
