// A scene change by name that starts by itself when its object is first enabled, with an interstitial after the
// wait when the click counter allows it.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class TranzitionOutNew : public rt::Component {
public:
    std::string SceneName;
    // Loads at once: no wait, no interstitial.
    bool instantTranzition = false;
    bool Adds = false;

    static constexpr double Wait = 2.0;

    void OnFirstEnabled() override;

private:
    rt::Routine NameTransition();
    void Load();
};

void RegisterTranzitionOutNew();
