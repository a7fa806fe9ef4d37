/*
 * Gathers the registration of the dress-up screen's parts into one call and tells the scene
 * manager which pictures the "DressUp" scene will want. CharacterSelect's own registration shows
 * the pattern: a class enters the global registry under a name, together with its fields and
 * operations.
 */
#include "dressup/DressupTypes.h"

#include "dressup/AnimationBlink.h"
#include "dressup/CharacterBlink.h"
#include "dressup/CharacterBlink2.h"
#include "dressup/CharacterInit.h"
#include "dressup/CharacterSelect.h"
#include "dressup/ElementeMenu.h"
#include "dressup/GirlLook.h"
#include "dressup/LoadCharacterDressup.h"
#include "dressup/LoadItems.h"
#include "dressup/LookTools.h"
#include "dressup/MenuControls.h"
#include "dressup/Message.h"
#include "dressup/Messege.h"
#include "dressup/ParticlesCharacter.h"
#include "dressup/PlayAnimation.h"
#include "dressup/PointingHand.h"
#include "dressup/SelectMenuScript.h"
#include "dressup/StyleBackground.h"
#include "dressup/TextBoxes.h"
#include "platform/core/Scenes.h"

// The picture hint is a callback, so CharacterInit::CC is read when the callback runs and not at
// registration. An index outside the roster gives an empty list.
void RegisterDressupTypes() {
    RegisterCharacterInit();
    RegisterCharacterSelect();
    RegisterLoadCharacterDressup();
    RegisterParticlesCharacter();
    RegisterSelectMenuScript();
    RegisterPlayAnimation();
    RegisterMenuControls();
    RegisterLoadItems();
    RegisterCharacterBlink();
    RegisterAnimationBlink();
    RegisterCharacterBlink2();
    RegisterMessege();
    RegisterMessage();
    RegisterTextBoxes();
    RegisterStyleBackground();
    RegisterGirlLook();
    RegisterLookTools();
    RegisterPointingHand();
    // What the dress-up screen shows of the current girl as it opens is decoded with the scene's own pictures.
    rt::SceneManager::HintPictures("DressUp", [] { return CharacterSelect::GirlPictures(CharacterInit::CC); });
}
