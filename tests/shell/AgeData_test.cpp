/*
 * Boots the shell on fake preferences, calendar and ads, then drives the age gate through its own
 * dropdowns and button handlers. A date goes in as dropdown indices, OnPressOk or OnPressCancel
 * turns it into a stored "Age", and the results are read from AgeData's statics, the preferences
 * and the recorded ad requests. Whatever a boot reads, such as today's date or a stored key, has
 * to be set before Boot. Loops that need a fresh gate run TearDown and SetUp first, because an
 * answered gate leaves an age behind and would not ask again.
 */
#include <gtest/gtest.h>

#include "platform/core/AudioOutput.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "support/ShellRig.h"

namespace {

using rt::test::ShellTest;

class AgeDataTest : public ShellTest {
protected:
    // Looked up afresh on each call, so no pointer is held across a new boot or across the answer
    // that removes the gate.
    AgeData* Gate() const { return engine->FindComponent<AgeData>(); }
    // Through the gate's own references, which also reach a hidden panel.
    rt::Dropdown* List(const std::string& name) const {
        AgeData* gate = Gate();
        if (!gate) return nullptr;
        // The day list is the fallback: a name other than "Year" and "Month" ends there.
        return name == "Year" ? gate->yearDropdown.Get() : name == "Month" ? gate->monthDropdown.Get() : gate->dayDropdown.Get();
    }
    // Years are searched by their text because that list runs backwards from today's year: with
    // 2026 at index 1, 2012 is at index 15.
    int IndexOf(const char* list, const std::string& text) const {
        const auto& options = List(list)->Options();
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i] == text) return static_cast<int>(i);
        // Records the failure without stopping, since a fatal assertion cannot be used in a
        // function that returns a value. The 0 returned is the placeholder's index, so the caller
        // can go on.
        ADD_FAILURE() << list << " has no option " << text;
        return 0;
    }
    // The day goes in last: a change of year puts the day list back on its placeholder and the
    // month changes its length. Month and day need no search, because index 0 is the placeholder
    // and index n is the nth month or day.
    void Choose(int year, int month, int day) {
        List("Year")->SetValue(IndexOf("Year", std::to_string(year)));
        List("Month")->SetValue(month);
        List("Day")->SetValue(day);
    }
};

TEST_F(AgeDataTest, FirstLaunchShowsThePanelWithAHundredYearsAndTwelveMonthsAndHidesTheBanner) {
    Boot();
    ASSERT_TRUE(Gate());
    EXPECT_TRUE(AgeData::IsActive);
    EXPECT_TRUE(engine->Find("AgeGate/AgePanel"));
    EXPECT_EQ(AdMob::Banner()->Hidden(), true);
    // The hidden flag alone would not prove this: before the gate is answered, no banner has been
    // created either.
    EXPECT_TRUE(ads->banners.empty());
    const auto& years = List("Year")->Options();
    // The placeholder and one hundred years. Index i holds 2027 - i, so 1 is 2026 and 100 is 1927.
    ASSERT_EQ(years.size(), 101u);
    EXPECT_EQ(years[0], "Year");
    EXPECT_EQ(years[1], "2026");
    EXPECT_EQ(years[100], "1927");
    const auto& months = List("Month")->Options();
    ASSERT_EQ(months.size(), 13u);
    EXPECT_EQ(months[1], "January");
    EXPECT_EQ(months[12], "December");
    // Until a year and a month are chosen the days follow today's month: March has 31.
    EXPECT_EQ(List("Day")->Options().size(), 32u);
}

TEST_F(AgeDataTest, TheDayListFollowsTheChosenMonthAndYearAndResetsToThePlaceholder) {
    Boot();
    // A day is picked first, so the 0 checked below is a real reset and not just the starting
    // value.
    List("Day")->SetValue(20);
    List("Year")->SetValue(IndexOf("Year", "2012"));
    EXPECT_EQ(List("Day")->Value(), 0);
    List("Month")->SetValue(2);
    // Each size is the number of days plus the placeholder: 29 + 1 here, 28 + 1 once the year is
    // no leap year, 30 + 1 for April.
    EXPECT_EQ(List("Day")->Options().size(), 30u);  // 29 February 2012
    List("Year")->SetValue(IndexOf("Year", "2013"));
    EXPECT_EQ(List("Day")->Options().size(), 29u);
    List("Month")->SetValue(4);
    EXPECT_EQ(List("Day")->Options().size(), 31u);
}

TEST_F(AgeDataTest, OkStoresTheAgeInWholeYearsAndStartsTheAds) {
    struct Case {
        rt::DateTime today;
        int year, month, day;
        int age;
        bool underage;
    };
    // The age is the difference of the years, less one while the birthday is still ahead. Born on
    // 15 March 2013 and asked on 14 March 2026: 2026 - 2013 = 13, less one is 12, which is
    // underage. A date later in the current year gives 0 - 1 = -1. The limit lies between 12 and
    // 13.
    const Case cases[] = {
        {{2026, 3, 14, 9}, 2006, 3, 14, 20, false},
        {{2025, 2, 28, 0}, 2012, 2, 29, 13, false},  // 29 February moved into 2025 is 28 February
        {{2026, 3, 14, 9}, 2013, 3, 14, 13, false},  // exactly 13 today
        {{2026, 3, 14, 9}, 2013, 3, 15, 12, true},
        {{2026, 3, 14, 9}, 2026, 12, 1, -1, true},  // later this year
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // Set before Boot, because the gate fills its lists from today's date.
        calendar.SetNow(c.today);
        // An earlier refusal is stored, so an adult's 1 below must come from the new answer.
        prefs.SetInt("AdConsent", 0);
        Boot();
        Choose(c.year, c.month, c.day);
        Gate()->OnPressOk();
        EXPECT_EQ(AgeData::Age, c.age) << c.year << "-" << c.month << "-" << c.day;
        // The default of 99 is the age of no case here, so a key that was not written cannot pass
        // for a stored age.
        EXPECT_EQ(prefs.GetInt("Age", 99), c.age);
        EXPECT_EQ(AgeData::IsUnderage, c.underage);
        EXPECT_FALSE(AgeData::IsActive);
        EXPECT_GE(prefs.SaveCount(), 1);
        // The fresh answer deleted the old consent: an adult gets it, an underage player never.
        EXPECT_EQ(prefs.GetInt("AdConsent", 99), c.underage ? 0 : 1);
        EXPECT_TRUE(AdMob::IsInitialized);
        ASSERT_EQ(ads->banners.size(), 1u);
        ASSERT_EQ(ads->interstitials.size(), 1u);
        EXPECT_EQ(ads->banners[0]->loads[0].ChildDirected(), c.underage);
        // The gate's object is looked for only after a frame has run, as its removal need not be
        // complete when OnPressOk returns.
        Frames(1);
        EXPECT_FALSE(engine->Find("AgeGate"));
    }
}

TEST_F(AgeDataTest, IncompleteDatesNameExactlyTheMissingParts) {
    struct Case {
        bool year, month, day;
        const char* message;
    };
    const Case cases[] = {
        {false, true, true, "Select a year"},       {true, false, true, "Select a month"},
        {true, true, false, "Select a day"},        {false, false, true, "Select a year and month"},
        {false, true, false, "Select a year and day"}, {true, false, false, "Select a month and day"},
        {false, false, false, "Select a year, month and day"},
    };
    Boot();
    for (const Case& c : cases) {
        // Index 0 is the placeholder and means nothing chosen. The day is set last because the
        // year resets it, and 7 exists in every month.
        List("Year")->SetValue(c.year ? 5 : 0);
        List("Month")->SetValue(c.month ? 3 : 0);
        List("Day")->SetValue(c.day ? 7 : 0);
        // The case before left the two panels swapped. Without putting them back, the checks below
        // could pass even if OnPressOk did nothing.
        Gate()->agePanel->SetActive(true);
        Gate()->incorrectPanel->SetActive(false);
        Gate()->OnPressOk();
        EXPECT_EQ(Gate()->incorrectText->GetText(), c.message);
        EXPECT_FALSE(Gate()->agePanel->ActiveSelf());
        EXPECT_TRUE(Gate()->incorrectPanel->ActiveSelf());
        EXPECT_FALSE(prefs.HasKey("Age"));
        EXPECT_TRUE(AgeData::IsActive);
    }
    EXPECT_TRUE(ads->banners.empty());
}

TEST_F(AgeDataTest, CancelStoresZeroAndMakesEveryRequestChildDirectedAndNonPersonalised) {
    Boot();
    Gate()->OnPressCancel();
    // Cancelling counts as age 0 and so falls under the age limit. The default of 99 tells a
    // stored 0 from no entry.
    EXPECT_EQ(prefs.GetInt("Age", 99), 0);
    EXPECT_TRUE(AgeData::IsUnderage);
    EXPECT_EQ(prefs.GetInt("AdConsent", 99), 0);
    ASSERT_EQ(ads->requests.size(), 2u);
    for (const auto& r : ads->requests) {
        EXPECT_TRUE(r.request.ChildDirected()) << r.format;
        // Compared as an ordered list, so an additional entry or a changed order fails just as a
        // lacking one does.
        const std::vector<std::pair<std::string, std::string>> extras = {{"max_ad_content_rating", "G"}, {"npa", "1"}};
        EXPECT_EQ(r.request.Extras(), extras) << r.format;
    }
    EXPECT_EQ(ads->requests[0].unitId, "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(ads->requests[1].unitId, "ca-app-pub-3940256099942544/1033173712");
}

TEST_F(AgeDataTest, AStoredAgeAsksNothingAndShowsTheBannerOnceItLoads) {
    struct Case {
        bool asFloat;
        // Stored as it is when asFloat is false; in either case the age that must be read back.
        int age;
        bool underage;
    };
    // A stored age that is not an integer reads as 0.
    for (const Case c : {Case{false, 20, false}, Case{false, 0, true}, Case{true, 0, true}}) {
        TearDown();
        SetUp();
        if (c.asFloat) prefs.SetFloat("Age", 21.5f);
        else prefs.SetInt("Age", c.age);
        Boot();
        EXPECT_FALSE(AgeData::IsActive);
        EXPECT_EQ(AgeData::Age, c.age);
        EXPECT_EQ(AgeData::IsUnderage, c.underage);
        EXPECT_FALSE(engine->Find("AgeGate"));
        ASSERT_EQ(ads->banners.size(), 1u);
        // Not hidden is only permission to show. The fake banner becomes visible once its ad has
        // loaded and a frame has run.
        EXPECT_FALSE(AdMob::Banner()->Hidden());
        ads->banners[0]->OnAdLoaded();
        Frames(1);
        EXPECT_TRUE(ads->banners[0]->visible);
    }
}

TEST_F(AgeDataTest, TheBackKeyComesBackHoweverTheGateGoesAway) {
    Boot();
    ASSERT_TRUE(AgeData::IsActive);
    engine->Find("AgeGate")->SetActive(false);
    // IsActive is what silences the back key. If it stayed true after the gate had gone, the key
    // would remain dead for the rest of the game.
    EXPECT_FALSE(AgeData::IsActive);
    rt::GameObject* gate = nullptr;
    // Searched among the roots, because Find does not reach an inactive object.
    for (const auto& r : engine->Roots())
        if (r->Name() == "AgeGate") gate = r.get();
    ASSERT_TRUE(gate);
    gate->SetActive(true);
    EXPECT_TRUE(AgeData::IsActive);
    // A scene change takes the unanswered gate away with its scene.
    Travel("Wheel");
    EXPECT_FALSE(AgeData::IsActive);
    EXPECT_FALSE(prefs.HasKey("Age"));
}

TEST_F(AgeDataTest, TheClickOfOkAndCancelOutlivesTheGate) {
    for (bool ok : {false, true}) {
        TearDown();
        SetUp();
        Boot();
        const auto& audio = dynamic_cast<const rt::SilentAudioOutput&>(engine->GetBackend().GetAudio());
        // Both counts are taken before the click and later compared as differences, since other
        // sounds such as the music may already be on record.
        const int playing = audio.PlayingCount();
        const std::size_t started = audio.PlayedRecord().size();
        // The button's own order: the click, then the answer, which takes the gate away in the same frame.
        Gate()->PlayButtonSFX();
        if (ok) {
            Choose(2000, 1, 1);
            Gate()->OnPressOk();
        } else {
            Gate()->OnPressCancel();
        }
        Frames(1);
        EXPECT_FALSE(engine->Find("AgeGate")) << ok;
        ASSERT_EQ(audio.PlayedRecord().size(), started + 1) << ok;
        EXPECT_EQ(audio.PlayedRecord().back().clip, "Audio/click") << ok;
        EXPECT_FLOAT_EQ(audio.PlayedRecord().back().volume, 1.f) << "the source's default, not SoundVolume";
        EXPECT_EQ(audio.PlayingCount(), playing + 1) << "still heard after the gate has gone";
        Frames(3);
        EXPECT_EQ(audio.PlayingCount(), playing) << "and over once its clip has played";
    }
}

}  // namespace
