// A data folder in memory for the fuzz targets: no disk, no locks, one file map.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/DataFolder.h"

namespace fuzz {

// Keeps whole files as strings in one map keyed by full path, so a target can plant a file before
// a run and inspect the map afterwards. Folders exist only as path prefixes. Reading or renaming a
// missing file throws rt::IoError, while deleting one does nothing.
class MemoryFolder : public rt::DataFolder {
public:
    std::map<std::string, std::string> files;

    std::string PersistentDataPath() override { return "/data"; }
    std::string ReadAllText(const std::string& path) override {
        auto it = files.find(path);
        if (it == files.end()) throw rt::IoError("could not read " + path + ": missing");
        return it->second;
    }
    void WriteAllText(const std::string& path, std::string_view text) override { files[path] = std::string(text); }
    bool FileExists(const std::string& path) override { return files.count(path) != 0; }
    void DeleteFile(const std::string& path) override { files.erase(path); }
    void Rename(const std::string& from, const std::string& to) override {
        auto it = files.find(from);
        if (it == files.end()) throw rt::IoError("could not rename " + from + ": missing");
        // Inserting into a std::map leaves iterators valid, so it still points at the source here.
        // An existing target is overwritten.
        files[to] = it->second;
        files.erase(from);
    }
    std::optional<std::uint64_t> FileSize(const std::string& path) override {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second.size();
    }
    // Lists direct children only, in map order: for "/data", "/data/a.json" gives "a.json", while
    // "/data/sub/b.json" is skipped for its second slash. The folder is passed without a trailing
    // slash.
    std::vector<std::string> FileNames(const std::string& folder) override {
        std::vector<std::string> names;
        for (const auto& [path, text] : files)
            if (path.rfind(folder + "/", 0) == 0 && path.find('/', folder.size() + 1) == std::string::npos)
                names.push_back(path.substr(folder.size() + 1));
        return names;
    }
    // A taken target returns false and changes nothing; with a free target, a missing source
    // throws from Rename.
    bool RenameNoReplace(const std::string& from, const std::string& to) override {
        if (files.count(to)) return false;
        Rename(from, to);
        return true;
    }
};

}  // namespace fuzz
