// The calendar in memory: a settable clock and month names (English by default).
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/services/Calendar.h"

namespace rt::memory {

class FakeCalendar : public Calendar {
public:
    FakeCalendar();
    DateTime Now() override;
    std::vector<std::string> MonthNames() override;

    void SetNow(const DateTime& now);
    // Milliseconds added to the clock after every Now(), so two reads in a row differ.
    void SetStepMilliseconds(int step);
    void SetMonthNames(std::vector<std::string> names);
    int NowCalls() const;

private:
    mutable std::mutex mutex;
    DateTime now{2026, 3, 14, 9, 5, 27, 48};
    int stepMs = 0;
    int calls = 0;
    std::vector<std::string> names;
};

}  // namespace rt::memory
