// Base of every behaviour attached to an object; the engine calls its hooks at fixed moments.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace rt {

class GameObject;
class Engine;
class Renderer;
class Canvas;

class Component : public Trackable {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& Object() const { return *object; }
    GameObject* ObjectPtr() const { return object; }
    // The registered type name ("Image", "WheelSpinLS"); set by the registry or by AddComponent.
    const std::string& TypeName() const { return typeName; }

    // The component's own switch. Turning it off runs OnDisabled (if the object is active) but
    // does not end its routines; deactivating or destroying the object does.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool IsLive() const;

    // Starts a frame-stepped routine owned by this component; its first step runs at once.
    // Returns an id usable with StopRoutine. A routine ends when it returns, or when the object is
    // deactivated or destroyed.
    std::uint64_t StartRoutine(Routine routine);
    void StopRoutine(std::uint64_t id);

    // Hooks, all on the main thread. Exceptions thrown from them are logged and the frame goes on.
    // Created: once, the first time the object is active (at once when added to an active object).
    virtual void OnCreated() {}
    // Enabled: every time the component becomes enabled with its object active.
    virtual void OnEnabled() {}
    // First enabled: once, after the first OnEnabled and before the first OnStep, in the
    // first-enabled phase of a frame.
    virtual void OnFirstEnabled() {}
    // Each frame while active and enabled, after OnFirstEnabled has run.
    virtual void OnStep() {}
    // Each GUI pass (after the scene is rendered) while active and enabled.
    virtual void OnGui(Canvas&) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    // Disabled: when the component is switched off, its object deactivated, or before OnDestroyed.
    virtual void OnDisabled() {}
    // Destroyed: once, at the end of the frame in which its object (or it) was destroyed.
    virtual void OnDestroyed() {}

    // Runtime-internal hooks for widgets, animation and particles.
    // After routines, with the frame's duration.
    virtual void OnAnimate(float /*dt*/) {}
    // Draws this component while the tree is rendered (parents before children).
    virtual void OnDraw(Renderer&) {}
    // Draws above everything else (open drop-down lists), after the tree.
    virtual void OnDrawTop(Renderer&) {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* object = nullptr;
    std::string typeName;
    bool enabled = true;
    bool created = false;
    bool enabledHookOn = false;
    bool firstEnabledPending = false;
    bool firstEnabledDone = false;
    bool destroying = false;
};

}  // namespace rt
