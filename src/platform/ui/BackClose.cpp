/*
 * Finds the topmost open panel among the engine's active objects and runs its bindings.
 */
#include "platform/ui/BackClose.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Registry.h"

namespace rt {

bool BackClose::CloseTopmost(Engine& engine) {
    BackClose* top = nullptr;
    engine.VisitActive([&](GameObject& o) {
        // Each match replaces the one before, so with three open panels the third visited is
        // closed.
        if (auto* b = o.GetComponent<BackClose>(); b && b->Enabled()) top = b;
        return true;
    });
    if (!top) return false;
    top->Close();
    return true;
}

void BackClose::Register() {
    Registry::Global().Register<BackClose>("BackClose").Field("onBack", &BackClose::onBack).Op("Close", &BackClose::Close);
}

}  // namespace rt
