/*
 * Supplies the local date and time and a list of month names. The names are read once at
 * construction from a locale object of its own, with English filling any gaps, while Now asks the
 * system clock on each call and may have its date replaced by a fixed one.
 */
#include "platform/desktop/SystemCalendar.h"

#include <langinfo.h>
#include <locale.h>
#include <time.h>

#include <cctype>
#include <cstdlib>

namespace rt::desktop {

SystemCalendar::SystemCalendar(std::string localeName, std::optional<DateTime> today) : today(today) {
    if (localeName.empty()) {
        localeName = LocaleNameFromEnvironment();
    }
    locale_t loc = newlocale(LC_TIME_MASK, localeName.c_str(), static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0)) {
        loc = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
    }
    for (int i = 0; i < 12; ++i) {
        const char* name = loc ? nl_langinfo_l(static_cast<nl_item>(MON_1 + i), loc) : nullptr;
        // The name belongs to loc, so it is copied into a string before freelocale below.
        monthNames.emplace_back(name ? name : "");
    }
    static const char* const english[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    for (int i = 0; i < 12; ++i) {
        if (monthNames[i].empty()) {
            monthNames[i] = english[i];
        }
    }
    // Adds a thirteenth, empty entry: January is at index 0, December at 11 and "" at 12.
    monthNames.emplace_back();
    if (loc) {
        freelocale(loc);
    }
}

std::string SystemCalendar::LocaleNameFromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && value[0]) {
            return value;
        }
    }
    return "C";
}

std::string SystemCalendar::LocaleForLanguage(const std::string& language) {
    if (language.empty() || language == "en" || language.rfind("en_", 0) == 0) return "C";
    std::string name = language;
    // A bare language gets its own name in capitals as region: "fr" becomes "fr_FR", then
    // "fr_FR.UTF-8". A tag that already has a region or an encoding keeps it.
    if (name.find('_') == std::string::npos) {
        std::string region = name;
        for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        name += "_" + region;
    }
    if (name.find('.') == std::string::npos) name += ".UTF-8";
    return name;
}

DateTime SystemCalendar::Now() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    DateTime dt;
    // tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
    dt.year = local.tm_year + 1900;
    dt.month = local.tm_mon + 1;
    dt.day = local.tm_mday;
    dt.hour = local.tm_hour;
    dt.minute = local.tm_min;
    // tm_sec can be 60 in a leap second; it is held at 59.
    dt.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    dt.millisecond = static_cast<int>(ts.tv_nsec / 1000000);
    if (today) {
        dt.year = today->year;
        dt.month = today->month;
        dt.day = today->day;
    }
    return dt;
}

}  // namespace rt::desktop
