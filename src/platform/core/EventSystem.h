// Pointer events to the topmost hit target under the pointer: press, release, click, drag.
#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "platform/core/Rect.h"

namespace rt {

class Engine;
class GameObject;
class Component;

struct PointerEventData {
    Vec2 position;       // screen pixels, y up
    Vec2 pressPosition;
    Vec2 delta;
};

// A graphic that can be hit by the pointer (images, texts with hitTarget on).
class HitTarget {
public:
    virtual ~HitTarget() = default;
    virtual bool IsHitTarget() const = 0;
    // Whether a screen point hits this target on its object: the hit area below by default.
    virtual bool Hits(const GameObject& object, Vec2 point) const;
    // Targets on the top layer (an open drop-down list) are hit before everything else.
    virtual bool HitsOnTop() const { return false; }

    // The hit area is the object's rectangle unless a scene gives `hitSize` (centred on the object and moved by
    // `hitOffset`, y up, in the object's own units), so a small picture can still take a finger-sized tap.
    // With `hitRound` only the ellipse inside that rectangle is hit (a round disc, not its square corners).
    bool HasHitArea() const { return hitSize.x > 0 && hitSize.y > 0; }
    bool HitRound() const { return hitRound; }
    void SetHitArea(Vec2 size, Vec2 offset = {}, bool round = false) {
        hitSize = size;
        hitOffset = offset;
        hitRound = round;
    }
    // The hit area in the object's own units: left, bottom, width, height (y up).
    Rect HitLocalRect(const GameObject& object) const;

protected:
    Vec2 hitSize;
    Vec2 hitOffset;
    bool hitRound = false;
};

// Receives pointer events; found on the hit object or its nearest ancestor that has one.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    // Drag handlers are looked up separately, so a button inside a draggable strip still clicks.
    virtual bool HandlesDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    // The mouse wheel over the handler's object or a child; delta.y is the turn in pixels, positive away from
    // the player. Looked up separately too, so a button inside a scrolling text does not take the wheel.
    virtual bool HandlesWheel() const { return false; }
    virtual void OnWheel(const PointerEventData&) {}
};

class EventSystem {
public:
    // Pixels the pointer must move while pressed before a drag starts (and the click is dropped).
    static constexpr float DragThreshold = 10.f;
    // Pixels one notch of the mouse wheel scrolls.
    static constexpr float WheelStep = 40.f;

    explicit EventSystem(Engine& engine) : engine(engine) {}
    void Process(const std::vector<PointerEvent>& events);
    // The topmost object under a screen point with an active hit target, or nullptr.
    GameObject* TopmostAt(Vec2 point) const;

private:
    enum class Want { Press, Drag, Wheel };
    Component* HandlerFor(GameObject* hit, Want want) const;
    Engine& engine;
    bool pressed = false;
    bool dragging = false;
    Vec2 pressPosition;
    Vec2 lastPosition;
    Handle<Component> pressHandler;
    Handle<Component> dragHandler;
    Handle<GameObject> pressObject;
};

}  // namespace rt
