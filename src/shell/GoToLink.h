// Turns the button on its own object into a link: the maker's other games, the game's store page or the
// privacy policy.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"
#include "shell/GrownUpHold.h"

class GoToLink : public rt::Component {
public:
    enum class Links : std::int32_t { More = 0, Rating = 1, Policy = 2 };

    Links Select = Links::More;
    // Copies of the manager's addresses, taken at each tap.
    std::string LinkRate;
    std::string LinkMore;
    std::string LinkPolicy;

    void OnFirstEnabled() override;
    void OnStep() override;
    // A click on the button: the link opens when its press was held for the grown-up check, otherwise the
    // button's label says how for a moment.
    void Clicked();
    // The developer page or the policy page in the browser; a Rating link opens nothing here.
    void OpenLink();
    // The game's store page: a view intent on the phone, the browser elsewhere.
    void OpenRateLink();

private:
    GrownUpHold hold;
    rt::Handle<rt::Text> label;
    std::string labelText;
    std::string labelId;
    double hintUntil = -1;
};

void RegisterGoToLink();
