/*
 * Fires an event's bindings in list order, looking up target, component and operation afresh on
 * each call, so an object or component that has gone since the binding was made costs a log line
 * and the rest still run.
 */
#include "platform/core/EventBindings.h"

#include "platform/core/EngineInternals.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace rt {

void EventBindings::Invoke(const Value& eventValue) const {
    for (const Binding& b : bindings) {
        GameObject* t = b.target.Get();
        if (!t) {
            Log::Info("bound operation \"" + b.operation + "\" skipped: its object is gone");
            continue;
        }
        const Value& arg = b.passEventValue ? eventValue : b.argument;
        if (b.component.empty()) {
            if (const auto* op = Registry::ObjectOperation(b.operation)) op->call(*t, arg);
            continue;
        }
        Component* c = t->GetComponentByName(b.component);
        const TypeInfo* type = Registry::Global().Find(b.component);
        const OperationInfo* op = type ? type->Operation(b.operation) : nullptr;
        if (!c || !op) {
            Log::Info("bound operation \"" + b.component + "." + b.operation + "\" skipped: not on " + t->Path());
            continue;
        }
        // SafeCall logs an operation that throws, so the bindings after it still get their turn.
        EngineInternals::SafeCall(*c, b.operation.c_str(), [&] { op->call(*c, arg); });
    }
}

}  // namespace rt
