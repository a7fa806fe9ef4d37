// What field setters need while a scene is loaded: objects by path and resources.
#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

namespace rt {

class LoadContext {
public:
    virtual ~LoadContext() = default;
    // Object by path from the scene's roots ("Canvas/Panel"); nullptr if there is none.
    virtual GameObject* ResolveObject(const std::string& path) = 0;
    virtual Resources& GetResources() = 0;
};

}  // namespace rt
