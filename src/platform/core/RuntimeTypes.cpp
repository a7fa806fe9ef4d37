/*
 * Lets scene data switch scenes, release assets and quit by operation name: each method reaches
 * the engine through its owning object and forwards the call, and RegisterRuntimeTypes puts the
 * type in the global registry, where the scene loader looks it up.
 */
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneControl.h"
#include "platform/core/Scenes.h"

namespace rt {

void SceneControl::LoadByName(const std::string& name) { Object().GetEngine().Scenes().LoadScene(name); }
void SceneControl::LoadByIndex(int index) { Object().GetEngine().Scenes().LoadScene(index); }
void SceneControl::ReleaseAssets() { Object().GetEngine().Scenes().ReleaseUnreferencedAssets(); }
void SceneControl::Quit() { Object().GetEngine().RequestQuit(); }

void RegisterRuntimeTypes() {
    Registry::Global()
        .Register<SceneControl>("SceneControl")
        .Op("LoadByName", &SceneControl::LoadByName)
        .Op("LoadByIndex", &SceneControl::LoadByIndex)
        .Op("ReleaseAssets", &SceneControl::ReleaseAssets)
        .Op("Quit", &SceneControl::Quit);
}

}  // namespace rt
