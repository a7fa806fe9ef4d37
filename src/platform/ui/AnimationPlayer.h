// Named animation states on an object, each playing a keyframed clip from content "anim/<clip>.json".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace rt {

// A clip file:
//   {"length": 1.0, "loop": false,
//    "tracks": [{"path": "", "property": "position", "keys": [[0, [0, 0]], [0.5, [0, 30]]]},
//               {"path": "Child/Star", "property": "alpha", "keys": [[0, 1], [1, 0]]}],
//    "events": [{"time": 0.5, "target": "Canvas/Panel", "component": "Image", "op": "SetEnabled", "arg": false}]}
// Properties: "position" (offset [x, y]), "rotation" (degrees), "scale" ([x, y]), "alpha" (0..1),
// "active" (true/false, stepped). Values between keys are linear, before the first and after the
// last key they hold. Paths are relative to the player's object ("" is the object itself). Event
// targets are looked up relative to the player's object first, then as scene paths.
//
// Only layer 0 exists. A non-looping state stays the current state after its end, holding its last
// frame, until another state is played; CurrentClips keeps reporting its clip. A disabled player does
// not advance; its offsets stay as they are.
class AnimationPlayer : public Component {
public:
    struct StateEntry {
        std::string name;
        std::string clip;
    };
    struct ClipInfo {
        std::string name;
        float length = 0;
        bool loop = false;
    };

    AnimationPlayer();
    ~AnimationPlayer() override;

    // Plays a state from its start on layer 0. An unknown state logs one line and changes nothing.
    void Play(const std::string& state);
    // The clip of the current state on a layer (empty when nothing plays or the layer does not exist).
    std::vector<ClipInfo> CurrentClips(int layer = 0) const;
    std::string CurrentState() const { return current; }
    bool HasState(const std::string& state) const;
    // Seconds into the current state (clamped to the length for non-looping clips).
    float StateTime() const { return time; }
    // A non-looping current state has reached its end.
    bool Finished() const;
    // Adds or replaces a state (code-built players; scenes use the "states" field).
    void SetState(const std::string& name, const std::string& clip);

    void OnCreated() override;
    void OnFirstEnabled() override;
    void OnAnimate(float dt) override;

    static void Register();

    struct Clip;

private:
    const Clip* ClipOf(const std::string& state) const;
    void Apply(float from, float to);
    void ResetTouched();
    std::vector<StateEntry> states;
    std::string defaultState;
    bool playOnStart = true;
    std::string current;
    float time = 0;
    std::uint64_t generation = 0;
    mutable std::vector<std::pair<std::string, std::shared_ptr<Clip>>> clips;
    std::vector<std::pair<Handle<GameObject>, int>> touched;
};

}  // namespace rt
