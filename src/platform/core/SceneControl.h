// Scene-bindable runtime operations: switch scenes, release assets, quit.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace rt {

class SceneControl : public Component {
public:
    void LoadByName(const std::string& name);
    void LoadByIndex(int index);
    void ReleaseAssets();
    void Quit();
};

}  // namespace rt
