// Turns the button on its own object into a link: the maker's other games, the game's store page or the
// privacy policy.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"

class GoToLink : public rt::Component {
public:
    enum class Links : std::int32_t { More = 0, Rating = 1, Policy = 2 };

    Links Select = Links::More;
    // Copies of the manager's addresses, taken at each tap.
    std::string LinkRate;
    std::string LinkMore;
    std::string LinkPolicy;

    void OnFirstEnabled() override;
    // The developer page or the policy page in the browser; a Rating link opens nothing here.
    void OpenLink();
    // The game's store page: a view intent on the phone, the browser elsewhere.
    void OpenRateLink();
};

void RegisterGoToLink();
