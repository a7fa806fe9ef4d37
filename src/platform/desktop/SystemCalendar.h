// The calendar of the machine: local time from the system clock, month names from the C locales.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/Calendar.h"

namespace rt::desktop {

class SystemCalendar : public Calendar {
public:
    // localeName "" means the user's locale from the environment (LocaleNameFromEnvironment).
    // A locale that is not installed gives English names. No global locale is changed.
    // today, when set, replaces the clock's date (the time of day still runs), so dates can be tested on
    // known days.
    explicit SystemCalendar(std::string localeName = {}, std::optional<DateTime> today = std::nullopt);

    // LC_ALL, else LC_TIME, else LANG: the first that is set and not empty; "C" when none is.
    static std::string LocaleNameFromEnvironment();

    // The locale whose month names are those of a language tag: "en" (and "") is the built-in English
    // table ("C"), "de" is "de_DE.UTF-8", "pt_BR" is "pt_BR.UTF-8".
    static std::string LocaleForLanguage(const std::string& language);

    DateTime Now() override;
    std::vector<std::string> MonthNames() override { return monthNames; }

private:
    std::vector<std::string> monthNames;
    std::optional<DateTime> today;
};

}  // namespace rt::desktop
