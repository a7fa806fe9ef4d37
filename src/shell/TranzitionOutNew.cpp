#include "shell/TranzitionOutNew.h"

#include <memory>

#include "ads/AdInterstitial.h"
#include "ads/AdMob.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Scenes.h"
#include "shell/GeneralManager.h"
#include "shell/Tranzition.h"

void TranzitionOutNew::OnFirstEnabled() {
    if (instantTranzition) {
        Load();
        return;
    }
    StartRoutine(NameTransition());
}

void TranzitionOutNew::Load() { Object().GetEngine().Scenes().LoadScene(SceneName); }

rt::Routine TranzitionOutNew::NameTransition() {
    rt::Engine& engine = Object().GetEngine();
    double n = Wait;
    do {
        n -= engine.DeltaTimeExact();
        co_await rt::NextFrame();
    } while (n > Tranzition::WaitSlack);

    // The scene named here is loaded exactly once, whether the interstitial's close runs at once (no ad) or
    // after the ad: a close action that loaded another scene would jump away from the one already loading.
    const auto started = std::make_shared<bool>(false);
    AdInterstitial* interstitial = AdMob::Interstitial();
    if (GeneralManager::NrClickuri > 4 && Adds && interstitial) {
        rt::Engine* e = &engine;
        AdInterstitial::OnInterstitialClose = [e, started, name = SceneName] {
            if (*started) return;
            *started = true;
            e->Scenes().LoadScene(name);
        };
        interstitial->Show();
    }
    if (!*started) {
        *started = true;
        Load();
    }
}

void RegisterTranzitionOutNew() {
    rt::Registry::Global()
        .Register<TranzitionOutNew>("TranzitionOutNew")
        .Field("SceneName", &TranzitionOutNew::SceneName)
        .Field("instantTranzition", &TranzitionOutNew::instantTranzition)
        .Field("Adds", &TranzitionOutNew::Adds);
}
