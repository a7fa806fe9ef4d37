#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop/SystemCalendar.h"
#include "platform/memory/FakeCalendar.h"

namespace rt::desktop {
namespace {

TEST(Calendar, DaysInMonthFollowsTheGregorianRules) {
    // 1900 divides by 100 but not by 400 and has 28 days in February; 2000 divides by 400 and has
    // 29.
    struct Row {
        int year;
        int days[12];
    } rows[] = {
        {1900, {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
        {2000, {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
        {2023, {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
        {2024, {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
    };
    for (const Row& row : rows) {
        for (int m = 1; m <= 12; ++m) {
            EXPECT_EQ(DaysInMonth(row.year, m), row.days[m - 1]) << row.year << "-" << m;
        }
    }
    // Months outside 1 to 12 give 0 instead of an error.
    EXPECT_EQ(DaysInMonth(2024, 0), 0);
    EXPECT_EQ(DaysInMonth(2024, 13), 0);
}

TEST(Calendar, AddYearsMovesLeapDayToTheTwentyEighth) {
    DateTime leap{2024, 2, 29, 10, 30, 0, 5};
    EXPECT_EQ(AddYears(leap, 1), (DateTime{2025, 2, 28, 10, 30, 0, 5}));
    EXPECT_EQ(AddYears(leap, 4), (DateTime{2028, 2, 29, 10, 30, 0, 5}));
    // 2100 is not a leap year, so even a step of a whole century has to move the day.
    EXPECT_EQ(AddYears(DateTime{2000, 2, 29}, 100), (DateTime{2100, 2, 28}));
    EXPECT_EQ(AddYears(DateTime{2013, 6, 1}, 13), (DateTime{2026, 6, 1}));
    // The result is midnight on 2 June 2026, one millisecond earlier than the right side, so the
    // comparison must reach down to the last field.
    EXPECT_LT(AddYears(DateTime{2013, 6, 2}, 13), (DateTime{2026, 6, 2, 0, 0, 0, 1}));
}

TEST(Calendar, FormatsCustomPatterns) {
    DateTime dt{2026, 3, 4, 9, 5, 7, 48};
    // Fractions are cut, not rounded: 48 ms gives 048, then 04, then 0. A longer run of y pads the
    // year, so yyyyy gives 02026. Quoted text and a character after a backslash are copied as they
    // are.
    struct Case {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"yyyy-MM-dd HH-mm-ss", "2026-03-04 09-05-07"},
        {"d.M.yy H:m:s", "4.3.26 9:5:7"},
        {"fff|ff|f", "048|04|0"},
        {"hh tt", "09 AM"},
        {"'yyyy' \\d yyyyy", "yyyy d 02026"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDate(dt, c.pattern), c.text) << c.pattern;
    }
    // On the twelve-hour clock hour 0 reads 12 and hour 13 reads 1.
    EXPECT_EQ(FormatDate(DateTime{2026, 1, 1, 0}, "h tt"), "12 AM");
    EXPECT_EQ(FormatDate(DateTime{2026, 1, 1, 13}, "h tt"), "1 PM");
}

TEST(SystemCalendar, GermanMonthNamesAndEnglishFallback) {
    std::vector<std::string> german = SystemCalendar("de_DE.UTF-8").MonthNames();
    // Twelve names and an empty thirteenth entry; the size is asserted first because the lines
    // below index up to 12.
    ASSERT_EQ(german.size(), 13u);
    EXPECT_EQ(german[0], "Januar");
    EXPECT_EQ(german[2], "M\xc3\xa4rz");
    EXPECT_EQ(german[11], "Dezember");
    EXPECT_EQ(german[12], "");

    // An unknown locale name must give the same English names as C.
    for (const char* name : {"C", "xx_NOWHERE.UTF-8"}) {
        std::vector<std::string> english = SystemCalendar(name).MonthNames();
        ASSERT_EQ(english.size(), 13u) << name;
        EXPECT_EQ(english[0], "January") << name;
        EXPECT_EQ(english[8], "September") << name;
        EXPECT_EQ(english[12], "") << name;
    }
}

TEST(SystemCalendar, LocaleComesFromLcAllThenLcTimeThenLang) {
    struct Saved {
        const char* name;
        std::string value;
        // Kept apart from the value so that a variable that was unset is removed again at the end,
        // not left set to an empty string.
        bool set;
    } saved[] = {{"LC_ALL", "", false}, {"LC_TIME", "", false}, {"LANG", "", false}};
    for (Saved& s : saved) {
        if (const char* v = std::getenv(s.name)) {
            s.value = v;
            s.set = true;
        }
    }
    unsetenv("LC_ALL");
    // An empty LC_TIME counts as unset, so LANG decides.
    setenv("LC_TIME", "", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(SystemCalendar::LocaleNameFromEnvironment(), "de_DE.UTF-8");
    EXPECT_EQ(SystemCalendar().MonthNames()[1], "Februar");
    // C is a proper value and ends the search, although LANG still names a German locale.
    setenv("LC_TIME", "C", 1);
    EXPECT_EQ(SystemCalendar::LocaleNameFromEnvironment(), "C");
    setenv("LC_ALL", "en_US.UTF-8", 1);
    EXPECT_EQ(SystemCalendar::LocaleNameFromEnvironment(), "en_US.UTF-8");
    unsetenv("LC_ALL");
    unsetenv("LC_TIME");
    unsetenv("LANG");
    EXPECT_EQ(SystemCalendar::LocaleNameFromEnvironment(), "C");
    for (const Saved& s : saved) {
        if (s.set) {
            setenv(s.name, s.value.c_str(), 1);
        } else {
            unsetenv(s.name);
        }
    }
}

// A bare language gains its main region and an encoding, pt_BR gains only the encoding, and a full
// name passes through. English maps to C whatever its region, as C already yields English month
// names.
TEST(SystemCalendar, LocaleForLanguageNamesTheLanguagesMainLocale) {
    struct Case {
        const char* language;
        const char* locale;
    } cases[] = {
        {"", "C"}, {"en", "C"}, {"en_GB", "C"}, {"de", "de_DE.UTF-8"}, {"pt_BR", "pt_BR.UTF-8"}, {"fr_FR.UTF-8", "fr_FR.UTF-8"},
    };
    for (const Case& c : cases) EXPECT_EQ(SystemCalendar::LocaleForLanguage(c.language), c.locale) << c.language;
    EXPECT_EQ(SystemCalendar(SystemCalendar::LocaleForLanguage("en")).MonthNames()[2], "March");
}

TEST(SystemCalendar, NowIsAValidLocalDateTime) {
    DateTime now = SystemCalendar("C").Now();
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.day, 1);
    // This also catches a bad month: DaysInMonth would return 0, which no day of at least 1 can
    // satisfy.
    EXPECT_LE(now.day, DaysInMonth(now.year, now.month));
    EXPECT_GE(now.millisecond, 0);
    EXPECT_LE(now.millisecond, 999);
}

TEST(FakeCalendar, StepsTheClockAcrossUnitBoundaries) {
    rt::memory::FakeCalendar cal;
    cal.SetNow(DateTime{2023, 12, 31, 23, 59, 59, 995});
    cal.SetStepMilliseconds(7);
    EXPECT_EQ(cal.Now(), (DateTime{2023, 12, 31, 23, 59, 59, 995}));
    EXPECT_EQ(cal.Now(), (DateTime{2024, 1, 1, 0, 0, 0, 2}));
    EXPECT_EQ(cal.NowCalls(), 2);
}

}  // namespace
}  // namespace rt::desktop
