/*
 * Works on Gregorian dates without reading a clock. FormatDate walks the pattern once from left to
 * right: quoted text and escaped characters are copied, and the rest is cut into runs of one
 * repeated letter, whose length sets the padding that Number applies. AddYears relies on
 * DaysInMonth, which in turn relies on IsLeapYear.
 */
#include "platform/services/Calendar.h"

#include <cstdio>

namespace rt {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

DateTime AddYears(const DateTime& dt, int years) {
    DateTime out = dt;
    out.year += years;
    int last = DaysInMonth(out.year, out.month);
    // The day is lowered, never raised: 2024-02-29 plus one year gives 2025-02-28, and going back
    // a year from there stays on the 28th.
    if (out.day > last) {
        out.day = last;
    }
    return out;
}

namespace {

// The minus sign is not counted in width: -5 at width 2 gives -05.
void Number(std::string& out, int value, std::size_t width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) {
        out += '-';
    }
    if (digits.size() < width) {
        out.append(width - digits.size(), '0');
    }
    out += digits;
}

}  // namespace

std::string FormatDate(const DateTime& dt, std::string_view pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        if (c == '\'') {
            std::size_t end = pattern.find('\'', i + 1);
            // An unclosed quote takes the rest of the pattern; end + 1 then lies past its size and
            // ends the loop.
            if (end == std::string_view::npos) {
                end = pattern.size();
            }
            out.append(pattern.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < pattern.size()) {
                out += pattern[i + 1];
            }
            i += 2;
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) {
            ++run;
        }
        std::size_t pad = run >= 2 ? 2 : 1;
        switch (c) {
            case 'y':
                if (run <= 2) {
                    // The run is the width: 2005 gives "5" for y and "05" for yy.
                    Number(out, dt.year % 100, run);
                } else {
                    Number(out, dt.year, run);
                }
                break;
            case 'M': Number(out, dt.month, pad); break;
            case 'd': Number(out, dt.day, pad); break;
            case 'H': Number(out, dt.hour, pad); break;
            case 'h': Number(out, dt.hour % 12 == 0 ? 12 : dt.hour % 12, pad); break;
            case 'm': Number(out, dt.minute, pad); break;
            case 's': Number(out, dt.second, pad); break;
            case 'f': {
                std::size_t digits = run > 3 ? 3 : run;
                int value = dt.millisecond;
                // Division truncates: 987 ms becomes 98 under ff and 9 under f.
                for (std::size_t k = digits; k < 3; ++k) {
                    value /= 10;
                }
                Number(out, value, digits);
                // Runs beyond three letters get trailing zeros: 45 ms under fffff gives 04500.
                out.append(run - digits, '0');
                break;
            }
            case 't': out += dt.hour < 12 ? (run == 1 ? "A" : "AM") : (run == 1 ? "P" : "PM"); break;
            default: out.append(run, c);
        }
        i += run;
    }
    return out;
}

}  // namespace rt
