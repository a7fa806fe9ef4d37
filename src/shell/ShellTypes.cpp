/*
 * Gathers the registration of the shell's components behind one call. Each component's own
 * function does the work: GoToLink's, for one, enters its type name, fields and callable
 * operations in the global registry.
 */
#include "shell/ShellTypes.h"

#include "shell/AgeData.h"
#include "shell/ButtonsCooldown.h"
#include "shell/CanvasScript.h"
#include "shell/CloseApp.h"
#include "shell/DebugText.h"
#include "shell/GeneralManager.h"
#include "shell/GoToLink.h"
#include "shell/LanguageChoice.h"
#include "shell/RateForGrownUps.h"
#include "shell/SceneFadeIn.h"
#include "shell/SettingsMenu.h"
#include "shell/SoundButton.h"
#include "shell/SoundControl.h"
#include "shell/TestCompression.h"
#include "shell/TextHyperlink.h"
#include "shell/Tranzition.h"
#include "shell/TranzitionOutNew.h"
#include "shell/VersionUpdate.h"

// A new shell component needs its header included above and its call added here, since a Register
// function does nothing until it is called.
void RegisterShellTypes() {
    RegisterGeneralManager();
    RegisterAgeData();
    RegisterTranzition();
    RegisterSceneFadeIn();
    RegisterTranzitionOutNew();
    RegisterSettingsMenu();
    RegisterLanguageChoice();
    RegisterTextHyperlink();
    RegisterCloseApp();
    RegisterGoToLink();
    RegisterRateForGrownUps();
    RegisterSoundButton();
    RegisterSoundControl();
    RegisterCanvasScript();
    RegisterButtonsCooldown();
    RegisterVersionUpdate();
    RegisterDebugText();
    RegisterTestCompression();
}
