/*
 * Asks for a birth date once and turns it into an age that the ads start from. On first enabling,
 * Load looks for a stored age: if there is one the gate removes itself at once, otherwise the
 * lists are filled and the gate waits for OK or Cancel. Both answers set Age and IsUnderage and
 * store the age before RemovePanel, which saves, initialises the ads, shows the banner again and
 * destroys the object. IsActive is shared state, and the asking flag decides whether this gate may
 * change it.
 */
#include "shell/AgeData.h"

#include <charconv>
#include <vector>

#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "platform/ui/AudioSource.h"
#include "platform/services/Calendar.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Preferences.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/core/Texts.h"


namespace {

void SetBannerHidden(bool value) {
    if (AdBanner* banner = AdMob::Banner()) banner->SetHidden(value);
}

// Without a calendar the fixed date also drives the lists: the years then run from 2000 down to
// 1901.
rt::DateTime Today() {
    if (rt::Calendar* calendar = rt::Service<rt::Calendar>::Get()) return calendar->Now();
    rt::Log::Info("no calendar; counting from 1 January 2000");
    return rt::DateTime{2000, 1, 1};
}

int SelectedIndex(const rt::Handle<rt::Dropdown>& list) { return list ? list->Value() : 0; }

}  // namespace

// Statics outlive any one gate, so they need an explicit way back to their starting values.
void AgeData::ResetStatics() {
    IsActive = false;
    Age = 0;
    IsUnderage = false;
}

int AgeData::Year() const {
    if (SelectedIndex(yearDropdown) != 0) {
        const std::string& text = yearDropdown->Options()[static_cast<std::size_t>(yearDropdown->Value())];
        int year = 0;
        // The whole text has to be a number: "2010" passes, while "2010x" stops before the end and
        // falls back to this year.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), year);
        if (ec == std::errc() && end == text.data() + text.size()) return year;
        rt::Log::Info("the year option \"" + text + "\" is not a year; using this year");
    }
    return Today().year;
}

// Entry 0 stands for no choice and the months follow in order, so the index is the month number:
// entry 3 is March.
int AgeData::Month() const {
    const int i = SelectedIndex(monthDropdown);
    return i != 0 ? i : Today().month;
}

int AgeData::Day() const {
    const int i = SelectedIndex(dayDropdown);
    return i != 0 ? i : Today().day;
}

void AgeData::OnFirstEnabled() {
    SetBannerHidden(true);
    // False means Load has already run RemovePanel, so there is nothing left to fill or listen to.
    if (!Load()) return;
    IsActive = true;
    asking = true;

    const rt::DateTime now = Today();
    if (yearDropdown) {
        // Keeps only the first entry, the one that counts as no choice, and the min guards against
        // an empty list. The years follow newest first: from 2024 the hundred entries end at 1925.
        std::vector<std::string> options(yearDropdown->Options().begin(),
                                         yearDropdown->Options().begin() + std::min<std::size_t>(1, yearDropdown->Options().size()));
        for (int k = 0; k < 100; ++k) options.push_back(std::to_string(now.year - k));
        yearDropdown->SetOptions(std::move(options));
    } else {
        rt::Log::Info("no year list (yearDropdown)");
    }
    if (monthDropdown) {
        std::vector<std::string> options(monthDropdown->Options().begin(),
                                         monthDropdown->Options().begin() + std::min<std::size_t>(1, monthDropdown->Options().size()));
        // The months speak the game's language, as every other word of the gate does.
        for (int m = 1; m <= 12; ++m) options.push_back(rt::Texts::Get("month." + std::to_string(m)));
        monthDropdown->SetOptions(std::move(options));
    } else {
        rt::Log::Info("no month list (monthDropdown)");
    }
    // The listeners hold a handle instead of a bare pointer, so a call that comes after the gate
    // is gone finds null and does nothing.
    const rt::Handle<AgeData> self(this);
    auto regenerate = [self](int value) {
        if (AgeData* gate = self.Get()) gate->GenerateDayDropDown(value);
    };
    if (yearDropdown) yearDropdown->AddListener(regenerate);
    if (monthDropdown) monthDropdown->AddListener(regenerate);
    // Nothing is chosen yet, so this first day list fits the current month.
    GenerateDayDropDown(0);
}

bool AgeData::Load() {
    rt::Preferences* prefs = rt::Service<rt::Preferences>::Get();
    // The key's presence counts, not its value: Cancel stores 0, and that is an answer too.
    if (prefs && prefs->HasKey(ageKey)) {
        Age = prefs->GetInt(ageKey, 0);
        // The cutoff itself is not underage: with 13, an age of 12 is and 13 is not.
        IsUnderage = Age < ageCutoff;
        RemovePanel();
        return false;
    }
    if (agePanel) agePanel->SetActive(true);
    else rt::Log::Info("no age panel (agePanel) to show");
    return true;
}

// Runs on every change of year or month; the argument is ignored because Year and Month read the
// lists themselves. February gets 29 days for 2024 and 28 for 2023.
void AgeData::GenerateDayDropDown(int) {
    if (!dayDropdown) {
        rt::Log::Info("no day list (dayDropdown)");
        return;
    }
    // Drops the chosen day first, since a 31 may not exist in the new month. The player has to
    // pick the day again, or OK treats the date as incomplete.
    dayDropdown->SetValue(0);
    std::vector<std::string> options(dayDropdown->Options().begin(),
                                     dayDropdown->Options().begin() + std::min<std::size_t>(1, dayDropdown->Options().size()));
    const int days = rt::DaysInMonth(Year(), Month());
    for (int d = 1; d <= days; ++d) options.push_back(std::to_string(d));
    dayDropdown->SetOptions(std::move(options));
}

void AgeData::OnPressOk() {
    // An incomplete date stores nothing and leaves the gate asking; only the panels change places.
    if (SelectedIndex(yearDropdown) == 0 || SelectedIndex(monthDropdown) == 0 || SelectedIndex(dayDropdown) == 0) {
        if (agePanel) agePanel->SetActive(false);
        if (incorrectText) incorrectText->SetTextId(IncorrectMessageId());
        if (incorrectPanel) incorrectPanel->SetActive(true);
        else rt::Log::Info("no notice panel (incorrectPanel) for an incomplete date");
        return;
    }
    const rt::DateTime birth{Year(), Month(), Day()};
    const rt::DateTime now = Today();
    Age = now.year - birth.year;
    // Takes a year off while this year's birthday is still ahead. Born 15 June 2010 and asked on
    // 14 June 2023: 13 becomes 12, which is underage at a cutoff of 13.
    if (now < rt::AddYears(birth, Age)) --Age;
    if (rt::Preferences* prefs = rt::Service<rt::Preferences>::Get()) prefs->SetInt(ageKey, Age);
    IsUnderage = Age < ageCutoff;
    // Has to come before RemovePanel, which is where the ads are initialised.
    AdMob::ResetAdConsentKey();
    RemovePanel();
}

// Counts as a final answer: the stored 0 makes Load skip the question from then on, with the
// player treated as underage whatever the cutoff.
void AgeData::OnPressCancel() {
    Age = 0;
    if (rt::Preferences* prefs = rt::Service<rt::Preferences>::Get()) prefs->SetInt(ageKey, 0);
    IsUnderage = true;
    AdMob::ResetAdConsentKey();
    RemovePanel();
}

// One whole sentence per case: no language builds this notice from the same pieces.
std::string AgeData::IncorrectMessageId() const {
    const bool year = SelectedIndex(yearDropdown) == 0, month = SelectedIndex(monthDropdown) == 0,
               day = SelectedIndex(dayDropdown) == 0;
    // The order matters: pairs are tested before single parts, or a missing year and day would be
    // reported as a missing year alone.
    if (year && month && day) return "age.missing.all";
    if (year && month) return "age.missing.year_month";
    if (year && day) return "age.missing.year_day";
    if (month && day) return "age.missing.month_day";
    if (year) return "age.missing.year";
    if (month) return "age.missing.month";
    if (day) return "age.missing.day";
    return "";
}

std::string AgeData::GenerateIncorrectMessage() const {
    const std::string id = IncorrectMessageId();
    return id.empty() ? std::string() : rt::Texts::Get(id);
}

void AgeData::RemovePanel() {
    // A second OK in the same frame would initialise the ads twice.
    if (removed) return;
    if (rt::Preferences* prefs = rt::Service<rt::Preferences>::Get()) prefs->Save();
    IsActive = false;
    // Cleared before Destroy, so the disable and destroy handlers leave the shared IsActive alone
    // from here on.
    asking = false;
    removed = true;
    // Age and IsUnderage must be final by now; each caller here sets them first.
    if (AdMob* ads = Object().GetEngine().FindComponent<AdMob>()) ads->Initialize();
    SetBannerHidden(false);
    Object().Destroy();
}

// A voice of its own, at the source's default volume: OK and Cancel take the gate away in the frame of the tap,
// and a sound on an object of the gate would end with it after one frame.
void AgeData::PlayButtonSFX() {
    if (!buttonSFX) {
        rt::Log::Info("the age gate has no click sound (buttonSFX)");
        return;
    }
    Object().GetEngine().GetBackend().GetAudio().Play(buttonSFX, 1.f, false);
}

void AgeData::OnEnabled() {
    // Shown again after being hidden while it still asks.
    if (asking) IsActive = true;
}

void AgeData::OnDisabled() {
    // A gate that is not asking must not clear the flag, as another one may hold it.
    if (asking) IsActive = false;
}

void AgeData::OnDestroyed() {
    if (asking) IsActive = false;
    asking = false;
    if (yearDropdown) yearDropdown->RemoveAllListeners();
    if (monthDropdown) monthDropdown->RemoveAllListeners();
}

// Load goes through a wrapper that drops its bool result.
void RegisterAgeData() {
    rt::Registry::Global()
        .Register<AgeData>("AgeData")
        .Field("agePanel", &AgeData::agePanel)
        .Field("yearDropdown", &AgeData::yearDropdown)
        .Field("monthDropdown", &AgeData::monthDropdown)
        .Field("dayDropdown", &AgeData::dayDropdown)
        .Field("incorrectPanel", &AgeData::incorrectPanel)
        .Field("incorrectText", &AgeData::incorrectText)
        .Field("ageCutoff", &AgeData::ageCutoff)
        .Field("buttonSFX", &AgeData::buttonSFX)
        .CustomOp("Load", rt::ArgKind::None, [](AgeData& a, const rt::Value&) { a.Load(); })
        .Op("GenerateDayDropDown", &AgeData::GenerateDayDropDown)
        .Op("OnPressOk", &AgeData::OnPressOk)
        .Op("OnPressCancel", &AgeData::OnPressCancel)
        .Op("RemovePanel", &AgeData::RemovePanel)
        .Op("PlayButtonSFX", &AgeData::PlayButtonSFX);
}
