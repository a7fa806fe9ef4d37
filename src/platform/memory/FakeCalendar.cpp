/*
 * Keeps a clock that moves only when it is set or read, guarded by one mutex together with the
 * month names and the call count.
 */
#include "platform/memory/FakeCalendar.h"

namespace rt::memory {

FakeCalendar::FakeCalendar()
    : names{"January", "February", "March",     "April",   "May",      "June",    "July",
            "August",  "September", "October", "November", "December", ""} {}

DateTime FakeCalendar::Now() {
    std::lock_guard lock(mutex);
    ++calls;
    DateTime result = now;
    now.millisecond += stepMs;
    while (now.millisecond >= 1000) {
        now.millisecond -= 1000;
        if (++now.second == 60) {
            now.second = 0;
            if (++now.minute == 60) {
                now.minute = 0;
                if (++now.hour == 24) {
                    now.hour = 0;
                    // The month and year are not yet carried here, so the day is checked against
                    // the month that is ending.
                    if (++now.day > DaysInMonth(now.year, now.month)) {
                        now.day = 1;
                        if (++now.month == 13) {
                            now.month = 1;
                            ++now.year;
                        }
                    }
                }
            }
        }
    }
    return result;
}

std::vector<std::string> FakeCalendar::MonthNames() {
    std::lock_guard lock(mutex);
    return names;
}

void FakeCalendar::SetNow(const DateTime& value) {
    std::lock_guard lock(mutex);
    now = value;
}

void FakeCalendar::SetStepMilliseconds(int step) {
    std::lock_guard lock(mutex);
    stepMs = step;
}

void FakeCalendar::SetMonthNames(std::vector<std::string> value) {
    std::lock_guard lock(mutex);
    names = std::move(value);
}

int FakeCalendar::NowCalls() const {
    std::lock_guard lock(mutex);
    return calls;
}

}  // namespace rt::memory
