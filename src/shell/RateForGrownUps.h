// The rate panel asks a young player to fetch a grown-up instead of asking them for five stars: under the
// age limit its two lines speak to the grown-up; otherwise they stay as the scene wrote them.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

class RateForGrownUps : public rt::Component {
public:
    // Ids of the two lines for a young player in the language tables.
    static constexpr const char* YoungQuestion = "rate.young.question";
    static constexpr const char* YoungSub = "rate.young.sub";

    rt::Handle<rt::GameObject> Question;
    rt::Handle<rt::GameObject> Sub;

    void OnEnabled() override;

private:
    bool kept = false;
    std::string question, sub;
};

void RegisterRateForGrownUps();
