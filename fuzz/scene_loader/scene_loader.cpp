// Any text as a scene file of the game: a report of errors and a playable tree, never a crash or a hang.
#include <cstdint>
#include <string>

#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "ads/AdMob.h"
#include "app/RegisterGame.h"
#include "dressup/CharacterInit.h"
#include "dressup/LoadCharacterDressup.h"
#include "dressup/SelectMenuScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "shell/AgeData.h"
#include "shell/GeneralManager.h"
#include "wheels/WheelSpinLS.h"
#include "wheels/Wheelspeen.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetEcho(false);
    app::RegisterGameTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each input starts from the game's initial class-wide state, so a finding replays alone.
    CharacterInit::ResetStatics();
    SelectMenuScript::ResetStatics();
    LoadCharacterDressup::ResetStatics();
    Wheelspeen::ResetStatics();
    WheelSpinLS::ResetStatics();
    GeneralManager::ResetStatics();
    AgeData::ResetStatics();
    AdMob::ResetStatics();
    AdBanner::ResetStatics();
    AdInterstitial::ResetStatics();
    rt::EngineOptions options;
    options.deterministic = true;
    options.pace = false;
    options.contentRoots = {DRESSUP_CONTENT_DIR};
    options.resourceRoots = {DRESSUP_GEN_DIR, std::string(DRESSUP_CONTENT_DIR) + "/text"};
    rt::Engine engine(options);
    engine.Scenes().LoadBuildList();
    engine.Scenes().LoadFromText(std::string(reinterpret_cast<const char*>(data), size), "Fuzz");
    // The first frames run the first-enabled hooks and a routine step with the fuzzed fields.
    for (int i = 0; i < 2; ++i) engine.Frame();
    engine.DestroyAll();
    return 0;
}
