#include "shell/RateForGrownUps.h"

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/ui/Text.h"
#include "shell/AgeData.h"

void RateForGrownUps::OnEnabled() {
    rt::Text* q = Question ? Question->GetComponent<rt::Text>() : nullptr;
    rt::Text* s = Sub ? Sub->GetComponent<rt::Text>() : nullptr;
    if (!q || !s) {
        rt::Log::Info("RateForGrownUps on \"" + Object().Path() + "\": Question and Sub must name objects with a Text");
        return;
    }
    if (!kept) {
        question = q->TextId();
        sub = s->TextId();
        kept = true;
    }
    // The age is known by the time the panel opens (the gate asks first); it can change on a later launch only.
    q->SetTextId(AgeData::IsUnderage ? YoungQuestion : question);
    s->SetTextId(AgeData::IsUnderage ? YoungSub : sub);
}

void RegisterRateForGrownUps() {
    rt::Registry::Global()
        .Register<RateForGrownUps>("RateForGrownUps")
        .Field("Question", &RateForGrownUps::Question)
        .Field("Sub", &RateForGrownUps::Sub);
}
