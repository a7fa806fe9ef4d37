#include "shell/Tranzition.h"

#include <algorithm>

#include "ads/AdInterstitial.h"
#include "ads/AdMob.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Scenes.h"
#include "platform/ui/Image.h"
#include "shell/GeneralManager.h"


Tranzition::Arrival Tranzition::Arriving = Tranzition::Arrival::None;

void Tranzition::ResetStatics() {
    SceneIDs = 0;
    Arriving = Arrival::None;
}

void Tranzition::LoadNextScene(int SceneID) {
    Object().SetActive(true);
    SceneIDs = SceneID;
    if (!Object().ActiveInHierarchy()) {
        // An overlay under an inactive parent cannot run its wait; the player still gets the scene.
        rt::Log::Info("Tranzition on \"" + Object().Path() + "\" is under an inactive object; loading at once");
        Object().GetEngine().Scenes().LoadScene(SceneIDs);
        return;
    }
    StartRoutine(IndexTransition());
}

rt::Routine Tranzition::IndexTransition() {
    rt::Engine& engine = Object().GetEngine();
    engine.Scenes().ReleaseUnreferencedAssets();
    double n = PlayAdd ? AdWait : ShortWait;
    double shown = 0;
    Object().Animated().alpha = 0;
    do {
        const double dt = engine.DeltaTimeExact();
        n -= dt;
        shown += dt;
        Object().Animated().alpha = static_cast<float>(std::min(1.0, shown / FadeSeconds));
        co_await rt::NextFrame();
    } while (n > WaitSlack);
    Object().Animated().alpha = 1;

    AdInterstitial* interstitial = AdMob::Interstitial();
    if (PlayAdd && GeneralManager::ActiveAds && GeneralManager::NrClickuri > 4 && interstitial) {
        // The close action runs from the kept interstitial, maybe after this overlay is gone: it holds only the
        // engine, which outlives every scene.
        rt::Engine* e = &engine;
        AdInterstitial::OnInterstitialClose = [e] {
            Arriving = Arrival::AfterAd;
            e->Scenes().LoadScene(SceneIDs);
        };
        // Under the ad the logo is not seen; what shows between its close and the next screen is the plain curtain.
        if (AfterAdPicture)
            if (auto* image = Object().GetComponent<rt::Image>()) image->SetSprite(AfterAdPicture);
        interstitial->Show();
    } else {
        Arriving = Arrival::Fade;
        engine.Scenes().LoadScene(SceneIDs);
    }
    co_await rt::NextFrame();
}

void RegisterTranzition() {
    rt::Registry::Global()
        .Register<Tranzition>("Tranzition")
        .Field("PlayAdd", &Tranzition::PlayAdd)
        .Field("AfterAdPicture", &Tranzition::AfterAdPicture)
        .Pictures()
        .Op("LoadNextScene", &Tranzition::LoadNextScene);
}
