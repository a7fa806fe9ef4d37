/*
 * Makes component types known to the runtime by calling one registration function after another,
 * then leaves the scene manager a hint about pictures. The functions come from the headers
 * included here, so a new component needs both its include and its call. RegisterGameTypes passes
 * nothing along and returns nothing: its effect lies in what the calls register. It belongs before
 * the first scene load, because scenes name their components and the hint concerns how a scene's
 * pictures are decoded.
 */
#include "app/RegisterGame.h"

#include "platform/core/Scenes.h"

#include "dressup/CharacterInit.h"
#include "dressup/ElementeMenu.h"
#include "dressup/CharacterSelect.h"
#include "wheels/DragRoll.h"
#include "dressup/LoadCharacterDressup.h"
#include "dressup/ParticlesCharacter.h"
#include "dressup/SelectMenuScript.h"
#include "dressup/PlayAnimation.h"
#include "dressup/MenuControls.h"
#include "dressup/LoadItems.h"
#include "dressup/CharacterBlink.h"
#include "dressup/AnimationBlink.h"
#include "dressup/CharacterBlink2.h"
#include "dressup/Messege.h"
#include "dressup/Message.h"
#include "dressup/StyleBackground.h"
#include "dressup/GirlLook.h"
#include "dressup/LookTools.h"
#include "dressup/PointingHand.h"
#include "wheels/ChosenPlate.h"
#include "dressup/TextBoxes.h"
#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "ads/AdMob.h"
#include "ads/AdMob2.h"
#include "ads/AdReward.h"
#include "ads/AdRewardButton.h"
#include "ads/BannerAddControl.h"
#include "ads/BannerControl2.h"
#include "looks/LookFiles.h"
#include "looks/AndroidDialog.h"
#include "looks/LoadRevista.h"
#include "looks/ScreenShot.h"
#include "looks/SerilizeElements.h"
#include "looks/loadPhotos.h"
#include "platform/core/Registry.h"
#include "platform/ui/Widgets.h"
#include "shell/AgeData.h"
#include "shell/GeneralManager.h"
#include "shell/SceneFadeIn.h"
#include "shell/Tranzition.h"
#include "shell/TranzitionOutNew.h"
#include "shell/SettingsMenu.h"
#include "shell/TextHyperlink.h"
#include "shell/CloseApp.h"
#include "shell/GoToLink.h"
#include "shell/LanguageChoice.h"
#include "shell/RateForGrownUps.h"
#include "shell/SoundButton.h"
#include "shell/SoundControl.h"
#include "shell/CanvasScript.h"
#include "shell/ButtonsCooldown.h"
#include "shell/VersionUpdate.h"
#include "shell/DebugText.h"
#include "shell/TestCompression.h"
#include "wheels/WheelSpinLS.h"
#include "wheels/Wheelspeen.h"

namespace app {

// Calling each function by name also gives the linker a reference to its source. A type that
// registered itself from a static object could be dropped without a message when linked from a
// static library.
void RegisterGameTypes() {
    // The runtime's own types and its widgets go in ahead of the game's components.
    rt::RegisterRuntimeTypes();
    rt::RegisterWidgetTypes();
    RegisterCharacterInit();
    RegisterCharacterSelect();
    RegisterDragRoll();
    RegisterLoadCharacterDressup();
    RegisterParticlesCharacter();
    RegisterSelectMenuScript();
    RegisterPlayAnimation();
    RegisterMenuControls();
    RegisterLoadItems();
    RegisterCharacterBlink();
    RegisterAnimationBlink();
    RegisterCharacterBlink2();
    // RegisterMessege and RegisterMessage differ by one letter and are two functions from two
    // headers. Neither is a duplicate of the other, so both calls must stay, as with the pairs
    // that differ by a final 2.
    RegisterMessege();
    RegisterMessage();
    RegisterTextBoxes();
    RegisterStyleBackground();
    RegisterGirlLook();
    RegisterLookTools();
    RegisterPointingHand();
    RegisterChosenPlate();
    RegisterSerilizeElements();
    RegisterloadPhotos();
    RegisterLookFiles();
    RegisterLoadRevista();
    RegisterScreenShot();
    RegisterAndroidDialog();
    RegisterWheelSpinLS();
    RegisterWheelspeen();
    RegisterGeneralManager();
    RegisterAgeData();
    RegisterAdMob();
    RegisterAdReward();
    RegisterAdRewardButton();
    RegisterBannerAddControl();
    RegisterBannerControl2();
    RegisterAdMob2();
    RegisterAdBanner();
    RegisterAdInterstitial();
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
    // The dress-up screen opens on its first tab: those pictures are decoded with the scene's own.
    rt::SceneManager::HintPictures("DressUp", ElementeMenu::OpeningPictures);
}

}  // namespace app
