/*
 * Turns pointer events into handler calls. The hit test walks the active objects for the topmost
 * hit target, then climbs from it through its parents to the nearest live handler that wants the
 * event. The press state is kept between events, and so between calls of Process: a Down chooses
 * the press and drag handlers, and the Moves and the Up that follow go to those same two. A Move
 * or Up without a Down before it reaches no handler.
 */
#include "platform/core/EventSystem.h"

#include <cmath>

#include "platform/core/EngineInternals.h"

namespace rt {
namespace {

// A handler that throws (a click listener of the game) is logged; the frame goes on.
template <class Fn>
void Deliver(const Handle<Component>& target, const char* what, Fn&& fn) {
    // An earlier handler may have destroyed the target; the handle then gives null, the cast of
    // null gives null, and the call is dropped.
    Component* c = target.Get();
    if (auto* h = dynamic_cast<PointerHandler*>(c)) EngineInternals::SafeCall(*c, what, [&] { fn(*h); });
}

}  // namespace

// Local coordinates have their origin at the pivot. A 100 x 40 object with pivot (0, 0) and a
// hitSize of 120 x 80 has its centre at (50, 20), so the area starts at (-10, -20) and sticks out
// on every side.
Rect HitTarget::HitLocalRect(const GameObject& object) const {
    const Vec2 size = object.Size(), pivot = object.Pivot();
    if (!HasHitArea()) return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const float cx = (0.5f - pivot.x) * size.x + hitOffset.x, cy = (0.5f - pivot.y) * size.y + hitOffset.y;
    return {cx - hitSize.x / 2, cy - hitSize.y / 2, hitSize.x, hitSize.y};
}

bool HitTarget::Hits(const GameObject& object, Vec2 point) const {
    // A round target without a hit area of its own goes on below and uses the ellipse inside the
    // object's rectangle.
    if (!HasHitArea() && !hitRound) return object.ContainsScreenPoint(point);
    const Rect r = HitLocalRect(object);
    const Vec2 local = object.WorldMatrix().Inverse().Apply(point);
    if (hitRound) {
        // Keeps the divisions by half the width and height below away from zero.
        if (r.w <= 0 || r.h <= 0) return false;
        const float dx = (local.x - (r.x + r.w / 2)) / (r.w / 2), dy = (local.y - (r.y + r.h / 2)) / (r.h / 2);
        return dx * dx + dy * dy < 1;
    }
    // The left and bottom edges count as inside, the right and top ones do not, so two areas that
    // share an edge never both claim a point on it.
    return local.x >= r.x && local.x < r.x + r.w && local.y >= r.y && local.y < r.y + r.h;
}

GameObject* EventSystem::TopmostAt(Vec2 point) const {
    GameObject* hit = nullptr;
    GameObject* topHit = nullptr;
    engine.VisitActive([&](GameObject& o) {
        for (const auto& c : o.Components()) {
            auto* target = dynamic_cast<HitTarget*>(c.get());
            if (target && c->Enabled() && target->IsHitTarget() && target->Hits(o, point)) {
                // Later in draw order is on top; the top layer beats everything.
                if (target->HitsOnTop()) topHit = &o;
                else hit = &o;
                break;
            }
        }
        // The walk never stops early, because a later object in draw order must be able to replace
        // an earlier hit.
        return true;
    });
    return topHit ? topHit : hit;
}

Component* EventSystem::HandlerFor(GameObject* hit, Want want) const {
    for (GameObject* o = hit; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (!h || !c->IsLive()) continue;
            // Any live handler takes a press, but drag and wheel climb past handlers that decline
            // them. The three searches can therefore end on different objects.
            if (want == Want::Press || (want == Want::Drag && h->HandlesDrag()) ||
                (want == Want::Wheel && h->HandlesWheel()))
                return c.get();
        }
    }
    return nullptr;
}

void EventSystem::Process(const std::vector<PointerEvent>& events) {
    for (const PointerEvent& e : events) {
        PointerEventData data{e.position, pressPosition, {e.position.x - lastPosition.x, e.position.y - lastPosition.y}};
        switch (e.type) {
            case PointerEvent::Type::Down: {
                pressed = true;
                dragging = false;
                pressPosition = e.position;
                data.pressPosition = e.position;
                GameObject* hit = TopmostAt(e.position);
                pressObject = hit;
                // Fixed for the whole press, so the release still reaches the pressed handler when
                // the pointer has left its object.
                pressHandler = HandlerFor(hit, Want::Press);
                dragHandler = HandlerFor(hit, Want::Drag);
                Deliver(pressHandler, "OnPointerDown", [&](PointerHandler& h) { h.OnPointerDown(data); });
                break;
            }
            case PointerEvent::Type::Move: {
                if (!pressed) break;
                const float dx = e.position.x - pressPosition.x, dy = e.position.y - pressPosition.y;
                // A move of 6 across and 8 up is exactly 10 pixels and starts the drag. That move
                // gives OnBeginDrag only; OnDrag starts with the next one.
                if (!dragging && std::sqrt(dx * dx + dy * dy) >= DragThreshold) {
                    dragging = true;
                    Deliver(dragHandler, "OnBeginDrag", [&](PointerHandler& h) { h.OnBeginDrag(data); });
                } else if (dragging) {
                    Deliver(dragHandler, "OnDrag", [&](PointerHandler& h) { h.OnDrag(data); });
                }
                break;
            }
            case PointerEvent::Type::Wheel: {
                const Handle<Component> target(HandlerFor(TopmostAt(e.position), Want::Wheel));
                data.pressPosition = e.position;
                data.delta = {0, e.wheel * WheelStep};
                Deliver(target, "OnWheel", [&](PointerHandler& h) { h.OnWheel(data); });
                // The wheel does not move the pointer that a press follows.
                continue;
            }
            case PointerEvent::Type::Up: {
                if (!pressed) break;
                pressed = false;
                Deliver(pressHandler, "OnPointerUp", [&](PointerHandler& h) { h.OnPointerUp(data); });
                // Once a drag has begun there is no click, even if no drag handler was found.
                if (dragging) {
                    Deliver(dragHandler, "OnEndDrag", [&](PointerHandler& h) { h.OnEndDrag(data); });
                } else if (pressHandler && pressHandler->IsLive()) {
                    // A click needs the release to land on the handler that was pressed, so
                    // sliding off a button before letting go cancels it.
                    GameObject* hit = TopmostAt(e.position);
                    if (HandlerFor(hit, Want::Press) == pressHandler.Get())
                        Deliver(pressHandler, "OnPointerClick", [&](PointerHandler& h) { h.OnPointerClick(data); });
                }
                dragging = false;
                pressHandler.Reset();
                dragHandler.Reset();
                break;
            }
        }
        lastPosition = e.position;
    }
}

}  // namespace rt
