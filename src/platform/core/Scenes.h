// Scenes: the build list, scene files turned into object trees, and asynchronous scene loads.
#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace rt {

class Engine;
class GameObject;

// What one scene file may expand to with its repeats: objects, and values and string bytes copied.
constexpr std::size_t MaxSceneObjects = 10000;
constexpr std::size_t MaxSceneCopyCost = 1'000'000;

// One problem found while loading a scene file; the rest of the file still loads.
struct SceneError {
    std::string file;
    std::string objectPath;
    std::string component;
    std::string field;
    std::string message;
    std::string ToString() const;
};

struct SceneReport {
    std::vector<SceneError> errors;
    bool Ok() const { return errors.empty(); }
    std::string ToString() const;
};

// Main thread only, except the file reading and parsing of an asynchronous load (a worker thread).
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Reads "scenes/build.json" ({"scenes": ["Start", ...]}) from the content roots.
    bool LoadBuildList();
    void SetBuildList(std::vector<std::string> names) { buildList = std::move(names); }
    const std::vector<std::string>& BuildList() const { return buildList; }
    int IndexOf(const std::string& name) const;

    // Starts an asynchronous load that replaces the current scene at the end of a later frame (in a
    // deterministic run, at the end of this frame); kept objects survive. An unknown index or name is logged and refused. A load requested while
    // another is pending replaces that request.
    bool LoadScene(int index);
    bool LoadScene(const std::string& name);
    bool Loading() const { return pending.valid(); }
    // A deterministic run that still swaps as a player's run does: once the load is done and its pictures
    // are textures, frames later. For the benchmark's busy session, which times what a player's switch costs.
    void SwapAsPlayed(bool on) { swapAsPlayed = on; }
    // Pictures a scene's scripts show in its first frame without naming them in the scene file (the game's
    // state picks them): asked on the main thread when that scene's load starts, and decoded with the file's.
    using PictureHint = std::function<std::vector<std::string>()>;
    static void HintPictures(const std::string& scene, PictureHint hint);

    // Replaces the current scene now (boot, tests); the report lists every error of the file.
    SceneReport LoadNow(const std::string& name);
    // Builds a scene from text now, replacing the current scene when replace is true.
    SceneReport LoadFromText(const std::string& text, const std::string& fileLabel, bool replace = true);

    const std::string& CurrentName() const { return currentName; }
    int CurrentIndex() const { return IndexOf(currentName); }

    // Frees cached resources that nothing uses any more.
    void ReleaseUnreferencedAssets();

    // A content file ("scenes/x.json", "anim/y.json") from the first content root that has it.
    std::optional<std::string> ReadContentFile(const std::string& relativePath) const;

    // End of frame: swaps in a finished asynchronous load.
    void Update();

private:
    struct Parsed {
        std::string name;
        std::optional<Value> value;
        std::string error;
        // Files passed over for the next content root's: what to log, one line each.
        std::vector<std::string> skipped;
    };
    struct SceneFile {
        std::string label;  // where it was read from, for the log
        std::string text;
    };
    // The scene's file in every content root that has one, the pack's first.
    std::vector<SceneFile> ReadSceneFiles(const std::string& name) const;
    // The first of files that parses into a scene; a pack's broken file gives way to the built-in one.
    static Parsed ParseFirstSound(const std::string& name, const std::vector<SceneFile>& files);
    static void LogSkipped(const Parsed& p);
    SceneReport Instantiate(const std::string& name, const std::optional<Value>& value, const std::string& parseError,
                            bool replace);
    Engine& engine;
    std::vector<std::string> buildList;
    std::string currentName;
    std::future<Parsed> pending;
    // Frames the finished load has waited for its pictures' textures (a run in real time only).
    int uploadFrames = -1;
    bool swapAsPlayed = false;
    static constexpr int MaxUploadFrames = 24;
    bool uploadedLast = false;
};

}  // namespace rt
