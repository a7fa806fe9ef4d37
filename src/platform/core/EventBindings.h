// Scene events bound to component operations: one bound call, and the list an event fires in order.
#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Value.h"

namespace rt {

// One bound call: a scene event (click, value change, animation event) runs it.
struct Binding {
    Handle<GameObject> target;
    std::string component;  // registered type name, or "" for the object's own operations
    std::string operation;
    Value argument;         // null when the operation takes none, or when the event passes its own value
    bool passEventValue = false;
};

// A list of bindings that an event fires in order.
class EventBindings {
public:
    void Add(Binding b) { bindings.push_back(std::move(b)); }
    const std::vector<Binding>& All() const { return bindings; }
    bool Empty() const { return bindings.empty(); }
    // Runs every binding; a binding whose target is gone logs and is skipped. eventValue is passed to
    // bindings that take the event's value (slider, toggle, drop-down).
    void Invoke(const Value& eventValue = Value()) const;

private:
    std::vector<Binding> bindings;
};

}  // namespace rt
