// Calendar and culture: the local date and time, date patterns, Gregorian month lengths, month names.
#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// A local date and time; month 1 to 12, day 1 to 31, millisecond 0 to 999.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    auto operator<=>(const DateTime&) const = default;
};

bool IsLeapYear(int year);
// Days of the month in the Gregorian calendar (28 to 31); 0 for a month outside 1 to 12.
int DaysInMonth(int year, int month);
// The same day and time years later (or earlier); 29 February in a year without it becomes 28 February.
DateTime AddYears(const DateTime& dt, int years);

// Formats dt by a custom pattern. Letters that form fields (a run of the same letter):
//   yyyy four-digit year (a longer run pads further), yy two-digit year, y year modulo 100;
//   MM / M month, dd / d day, HH / H hour 0-23, hh / h hour 1-12, mm / m minute, ss / s second
//   (the doubled form pads to two digits); f, ff, fff tenths, hundredths, milliseconds; tt AM or PM.
// Text in single quotes and a character after a backslash are copied as they are; any other
// character is copied too. Example: "yyyy-MM-dd HH-mm-ss" gives 2026-03-14 09-05-27.
std::string FormatDate(const DateTime& dt, std::string_view pattern);

// Any thread.
class Calendar {
public:
    virtual ~Calendar() = default;
    // The local date and time now, to the millisecond.
    virtual DateTime Now() = 0;
    // Thirteen entries: the full month names January to December of the user's culture, then an
    // empty entry (the slot a thirteen-month calendar would use). English when the culture has none.
    virtual std::vector<std::string> MonthNames() = 0;
};

}  // namespace rt
