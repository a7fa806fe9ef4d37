// The photo button: photographs the game without its interface into the picture gallery, then
// plays the camera flash and the shutter sound.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/Calendar.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Registry.h"
#include "platform/core/Routine.h"
#include "platform/ui/AudioSource.h"

class ScreenShot : public rt::Component {
public:
    static constexpr const char* StoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* NamePattern = "yyyy-MM-dd HH-mm-ss";

    // The flash overlay, with an animation player that has the state "Flash".
    rt::Handle<rt::GameObject> CameraFlash;
    // Objects whose image is switched off for the picture (they stay active).
    std::vector<rt::Handle<rt::GameObject>> hiders = std::vector<rt::Handle<rt::GameObject>>(5);
    // Objects deactivated for the picture (the photo button itself may be one of them).
    std::vector<rt::Handle<rt::GameObject>> hidersS;
    // What the picture holds (the girl and her room). When set, everything else drawn under the same roots is
    // switched off for the capture, so a control or overlay added later never slips into a photo; their objects
    // stay active, so what runs on them (a bubble's fade, a preview) goes on and shows again afterwards.
    std::vector<rt::Handle<rt::GameObject>> shows;
    // The shutter's sound source; empty, the one on this object. A photo button that also clicks (a SoundButton
    // plays the first source on its object) keeps its shutter on a source of its own here.
    rt::Handle<rt::AudioSource> shutterSound;
    // Scene wiring: what follows the gallery's answer ("Photo Saved!", or a notice of its own).
    rt::EventBindings onPhotoSaved;
    rt::EventBindings onPhotoNotSaved;
    // What follows a photo the storage permission does not allow (a notice saying why nothing was stored).
    rt::EventBindings onPermissionDenied;

    // Adds TakeScreenshot to the button on this object.
    void OnFirstEnabled() override;
    void OnDestroyed() override;

    // Hides the banner and starts STG; a press while a photo is being taken is ignored.
    void TakeScreenshot();
    bool Taking() const { return taking; }

    // "Pictures/" and the product name.
    static std::string AlbumName();
    // "2026-03-14 09-05-27-48.png": the date and time, then the millisecond without leading zeros.
    static std::string FileName(const rt::DateTime& now);

private:
    rt::Routine STG(rt::Handle<ScreenShot> self);
    void Hide();
    void Restore();
    // Switches off what draws in o's subtree, but for the shown objects and their subtrees.
    void HideAllBut(rt::GameObject& o);
    void Finish();
    void Answer(bool stored);
    // The root object whose component runs STG, so that hiding this button does not end it.
    rt::Component* Runner();

    bool taking = false;
    std::optional<bool> answer;
    rt::Handle<rt::GameObject> runner;
    // What Hide changed, so Restore puts back exactly that (an object inactive before stays so).
    std::vector<rt::Handle<rt::Component>> switchedOff;
    std::vector<rt::Handle<rt::GameObject>> deactivated;
};

void RegisterScreenShot();
