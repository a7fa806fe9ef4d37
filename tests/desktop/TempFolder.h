// A fresh folder per test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace rt::test {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X's in place with a unique ending, so it needs a writable
        // string, and pattern holds the real path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "rt-desktop-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            ADD_FAILURE() << "mkdtemp failed";
        }
        path = pattern;
    }
    ~TempFolder() {
        // The overload with an error code does not throw on a file system error, which matters in
        // a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // A copy would remove the same folder a second time, while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return path + "/" + name; }

    // Names of the entries directly inside the folder.
    std::set<std::string> Entries(const std::string& sub = "") const {
        std::set<std::string> names;
        // Not recursive, and it throws if the folder does not exist.
        for (const auto& e : std::filesystem::directory_iterator(sub.empty() ? path : path + "/" + sub)) {
            names.insert(e.path().filename().string());
        }
        return names;
    }

    std::string path;
};

}  // namespace rt::test
