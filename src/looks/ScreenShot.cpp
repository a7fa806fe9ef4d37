/*
 * Takes a photo as a routine that spans several frames: a press enters TakeScreenshot, which
 * starts STG on a separate runner object; STG checks the storage permission, hides the interface,
 * waits for a frame without it, captures the window, hands the picture to the gallery and puts the
 * interface back. Hide and Restore share two lists of what was changed, and taking blocks a second
 * press until the run ends. The gallery's reply goes through Answer, which holds it while the run
 * lasts, and Finish then passes it on to the scene's events.
 */
#include "looks/ScreenShot.h"

#include <algorithm>

#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/services/AppInfo.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/core/Engine.h"
#include "platform/services/Gallery.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinkText.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/core/Log.h"
#include "platform/services/Permissions.h"
#include "platform/core/Services.h"
#include "shell/GeneralManager.h"

namespace {

void SetBannerHidden(bool hidden) {
    if (AdBanner* banner = AdMob::Banner()) banner->SetHidden(hidden);
}

// Matched by type, subclasses included. A drawing component of a type not listed here stays
// visible in the photo when shows is used.
bool Draws(rt::Component& c) {
    return dynamic_cast<rt::Image*>(&c) || dynamic_cast<rt::Text*>(&c) || dynamic_cast<rt::LinkText*>(&c) ||
           dynamic_cast<rt::Dropdown*>(&c) || dynamic_cast<rt::Slider*>(&c) || dynamic_cast<rt::Toggle*>(&c) ||
           dynamic_cast<rt::ParticleSystem*>(&c);
}

bool Granted(rt::Permissions* permissions) {
    return permissions && permissions->HasPermission(ScreenShot::StoragePermission);
}

}  // namespace

std::string ScreenShot::AlbumName() {
    rt::AppInfo* app = rt::Service<rt::AppInfo>::Get();
    return "Pictures/" + (app ? app->ProductName() : std::string());
}

// The millisecond is not padded: 5 ms gives "-5.png" and 48 ms gives "-48.png", so names within
// one second do not sort by time.
std::string ScreenShot::FileName(const rt::DateTime& now) {
    return rt::FormatDate(now, NamePattern) + "-" + std::to_string(now.millisecond) + ".png";
}

void ScreenShot::OnFirstEnabled() {
    if (auto* button = Object().GetComponent<rt::Button>()) {
        // The listener holds a weak handle, so a press after this component is gone does nothing.
        rt::Handle<ScreenShot> self(this);
        button->AddListener([self] {
            if (ScreenShot* s = self.Get()) s->TakeScreenshot();
        });
    } else {
        rt::Log::Info("no photo button on \"" + Object().Name() + "\"");
    }
}

void ScreenShot::OnDestroyed() {
    if (rt::GameObject* r = runner.Get()) r->Destroy();
}

rt::Component* ScreenShot::Runner() {
    rt::GameObject* r = runner.Get();
    if (!r) {
        r = Object().GetEngine().CreateObject("ScreenShot STG");
        runner = r;
    }
    rt::Component* c = r->GetComponent<rt::Component>();
    return c ? c : r->AddComponent<rt::Component>();
}

void ScreenShot::TakeScreenshot() {
    if (taking) return;
    taking = true;
    // Drops a result left from an earlier run, so Finish cannot report it for this one.
    answer.reset();
    SetBannerHidden(true);
    Runner()->StartRoutine(STG(rt::Handle<ScreenShot>(this)));
}

void ScreenShot::Hide() {
    switchedOff.clear();
    deactivated.clear();
    for (const auto& h : hiders) {
        rt::GameObject* o = h.Get();
        auto* image = o ? o->GetComponent<rt::Image>() : nullptr;
        // An image already off is not recorded, so Restore does not turn it on.
        if (image && image->Enabled()) {
            image->SetEnabled(false);
            switchedOff.emplace_back(image);
        }
    }
    for (const auto& h : hidersS) {
        rt::GameObject* o = h.Get();
        if (o && o->ActiveSelf()) {
            o->SetActive(false);
            deactivated.push_back(h);
        }
    }
    // Two shown objects under one canvas lead to the same root, which is walked once; with shows
    // empty there is no root and this pass does nothing.
    std::vector<rt::GameObject*> roots;
    for (const auto& h : shows) {
        rt::GameObject* root = h.Get();
        if (!root) continue;
        while (root->Parent()) root = root->Parent();
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    for (rt::GameObject* root : roots) HideAllBut(*root);
}

// Recursive: a parent of a shown object loses its own drawing components but stays active, so the
// walk reaches the shown child and stops there. Inactive branches are skipped, which also leaves
// out what hidersS has just deactivated.
void ScreenShot::HideAllBut(rt::GameObject& o) {
    for (const auto& h : shows)
        if (h.Get() == &o) return;
    if (!o.ActiveSelf()) return;
    for (const auto& c : o.Components()) {
        if (c->Enabled() && Draws(*c)) {
            c->SetEnabled(false);
            switchedOff.emplace_back(c.get());
        }
    }
    for (const auto& child : o.Children()) HideAllBut(*child);
}

void ScreenShot::Restore() {
    for (const auto& c : switchedOff)
        if (rt::Component* image = c.Get()) image->SetEnabled(true);
    for (const auto& o : deactivated)
        if (rt::GameObject* obj = o.Get()) obj->SetActive(true);
    switchedOff.clear();
    deactivated.clear();
}

void ScreenShot::Answer(bool stored) {
    // The gallery may answer before the interface is back; the notice waits for the end of the run.
    if (taking) {
        answer = stored;
        return;
    }
    if (stored)
        onPhotoSaved.Invoke();
    else
        onPhotoNotSaved.Invoke();
}

void ScreenShot::Finish() {
    // taking must be false before Answer runs, or the result would be stored again instead of
    // firing its event.
    taking = false;
    if (answer) {
        const bool stored = *answer;
        answer.reset();
        Answer(stored);
    }
}

rt::Routine ScreenShot::STG(rt::Handle<ScreenShot> self) {
    rt::Permissions* permissions = rt::Service<rt::Permissions>::Get();
    if (!Granted(permissions)) {
        // A refusal is told to the player: without it a tap on the camera does nothing they can see.
        if (permissions)
            permissions->RequestPermission(StoragePermission, {}, [self] {
                if (ScreenShot* s = self.Get()) {
                    rt::Log::Info("no permission to store pictures; the photo was not taken");
                    s->onPermissionDenied.Invoke();
                }
            });
        // A request granted within this 0.1 s wait lets the same run go on; otherwise it ends
        // below and the next press starts anew.
        co_await rt::Seconds(0.1);
        if (!self) co_return;
    }
    SetBannerHidden(false);
    if (!Granted(permissions)) {
        taking = false;
        co_return;
    }
    SetBannerHidden(true);
    Hide();
    // The hidden state has to be drawn before the window is captured. After each wait self is
    // tested, because the component may have been destroyed meanwhile and its members must not be
    // touched.
    co_await rt::EndOfFrame();
    if (!self) co_return;

    rt::Engine& engine = Object().GetEngine();
    // The picture the player sees: the window's pixels, the canvas fitted in as on screen.
    rt::RgbImage picture = engine.GetBackend().CaptureWindow();
    // One reading of the clock for the date and the millisecond, so they belong to the same moment.
    rt::Calendar* calendar = rt::Service<rt::Calendar>::Get();
    const rt::DateTime now = calendar ? calendar->Now() : rt::DateTime{};
    rt::Gallery* gallery = rt::Service<rt::Gallery>::Get();
    if (gallery) {
        gallery->SaveImage(std::move(picture), AlbumName(), FileName(now), [self](bool stored) {
            if (ScreenShot* s = self.Get()) s->Answer(stored);
        });
    } else {
        rt::Log::Info("no gallery on this platform; picture not saved");
        // Set directly, since taking is still true; Finish turns it into onPhotoNotSaved.
        answer = false;
    }

    co_await rt::EndOfFrame();
    if (!self) co_return;
    Restore();
    if (rt::GameObject* flash = CameraFlash.Get()) {
        flash->SetActive(true);
        if (auto* player = flash->GetComponent<rt::AnimationPlayer>()) player->Play("Flash");
    }
    rt::AudioSource* sound = shutterSound.Get();
    if (!sound) sound = Object().GetComponent<rt::AudioSource>();
    if (sound) {
        sound->SetVolume(GeneralManager::SoundVolume);
        sound->Play();
    }
    SetBannerHidden(false);
    Finish();
}

void RegisterScreenShot() {
    rt::Registry::Global()
        .Register<ScreenShot>("ScreenShot")
        .Field("CameraFlash", &ScreenShot::CameraFlash)
        .Field("hiders", &ScreenShot::hiders)
        .Field("hidersS", &ScreenShot::hidersS)
        .Field("shows", &ScreenShot::shows)
        .Field("shutterSound", &ScreenShot::shutterSound)
        .Field("onPhotoSaved", &ScreenShot::onPhotoSaved)
        .Field("onPhotoNotSaved", &ScreenShot::onPhotoNotSaved)
        .Field("onPermissionDenied", &ScreenShot::onPermissionDenied)
        .Op("TakeScreenshot", &ScreenShot::TakeScreenshot);
}
