// The engine's tree and lifecycle operations, for the runtime's own files in platform/core only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Engine.h"

namespace rt {

// Objects, components, the scene loader, the event system and the registry keep the tree and the hooks
// in step through these; game code and the app never need them (the include check says so).
class EngineInternals {
public:
    // Routines of a component (Component::StartRoutine and its stops).
    static std::uint64_t StartRoutine(Engine& e, Component& owner, Routine routine) {
        return e.StartRoutine(owner, std::move(routine));
    }
    static void StopRoutine(Engine& e, std::uint64_t id) { e.StopRoutine(id); }
    static void StopRoutinesOf(Engine& e, const Component& owner) { e.StopRoutinesOf(owner); }

    // Adds a parentless object as a root, last in draw order.
    static void AddRoot(Engine& e, std::unique_ptr<GameObject> root) { e.AddRoot(std::move(root)); }
    // Takes the object out of its parent's children (or the roots) and hands over its ownership.
    static std::unique_ptr<GameObject> Detach(Engine& e, GameObject& object) { return e.Detach(object); }
    // A new object not yet in the tree (the scene loader builds subtrees with it).
    static std::unique_ptr<GameObject> NewObject(Engine& e, std::string name) { return e.NewObject(std::move(name)); }
    static void OnActiveChanged(Engine& e, GameObject& object) { e.OnActiveChanged(object); }
    static void OnComponentEnabledChanged(Engine& e, Component& component) { e.OnComponentEnabledChanged(component); }
    // Runs the creation and enabling hooks of a subtree that has just joined the tree.
    static void Awaken(Engine& e, GameObject& object) { e.Awaken(object); }
    static void ActivateComponents(Engine& e, GameObject& object) { e.ActivateComponents(object); }
    // Destruction at the end of the frame.
    static void ScheduleDestroy(Engine& e, GameObject& object) { e.ScheduleDestroy(object); }
    static void ScheduleDestroy(Engine& e, Component& component) { e.ScheduleDestroy(component); }
    // Destroys every root not kept across loads, running hooks (used by scene swaps).
    static void DestroySceneObjects(Engine& e) { e.DestroySceneObjects(); }
    // Runs a hook; an exception it throws is logged with the hook's name and goes no further.
    static void SafeCall(Component& c, const char* hook, const std::function<void()>& fn) {
        Engine::SafeCall(c, hook, fn);
    }
};

}  // namespace rt
