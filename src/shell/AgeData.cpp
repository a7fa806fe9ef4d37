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


namespace {

void SetBannerHidden(bool value) {
    if (AdBanner* banner = AdMob::Banner()) banner->SetHidden(value);
}

rt::DateTime Today() {
    if (rt::Calendar* calendar = rt::Service<rt::Calendar>::Get()) return calendar->Now();
    rt::Log::Info("no calendar; counting from 1 January 2000");
    return rt::DateTime{2000, 1, 1};
}

int SelectedIndex(const rt::Handle<rt::Dropdown>& list) { return list ? list->Value() : 0; }

}  // namespace

void AgeData::ResetStatics() {
    IsActive = false;
    Age = 0;
    IsUnderage = false;
}

int AgeData::Year() const {
    if (SelectedIndex(yearDropdown) != 0) {
        const std::string& text = yearDropdown->Options()[static_cast<std::size_t>(yearDropdown->Value())];
        int year = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), year);
        if (ec == std::errc() && end == text.data() + text.size()) return year;
        rt::Log::Info("the year option \"" + text + "\" is not a year; using this year");
    }
    return Today().year;
}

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
    if (!Load()) return;
    IsActive = true;
    asking = true;

    const rt::DateTime now = Today();
    if (yearDropdown) {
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
        if (rt::Calendar* calendar = rt::Service<rt::Calendar>::Get())
            for (const std::string& name : calendar->MonthNames())
                if (!name.empty()) options.push_back(name);
        monthDropdown->SetOptions(std::move(options));
    } else {
        rt::Log::Info("no month list (monthDropdown)");
    }
    const rt::Handle<AgeData> self(this);
    auto regenerate = [self](int value) {
        if (AgeData* gate = self.Get()) gate->GenerateDayDropDown(value);
    };
    if (yearDropdown) yearDropdown->AddListener(regenerate);
    if (monthDropdown) monthDropdown->AddListener(regenerate);
    GenerateDayDropDown(0);
}

bool AgeData::Load() {
    rt::Preferences* prefs = rt::Service<rt::Preferences>::Get();
    if (prefs && prefs->HasKey(ageKey)) {
        Age = prefs->GetInt(ageKey, 0);
        IsUnderage = Age < ageCutoff;
        RemovePanel();
        return false;
    }
    if (agePanel) agePanel->SetActive(true);
    else rt::Log::Info("no age panel (agePanel) to show");
    return true;
}

void AgeData::GenerateDayDropDown(int) {
    if (!dayDropdown) {
        rt::Log::Info("no day list (dayDropdown)");
        return;
    }
    dayDropdown->SetValue(0);
    std::vector<std::string> options(dayDropdown->Options().begin(),
                                     dayDropdown->Options().begin() + std::min<std::size_t>(1, dayDropdown->Options().size()));
    const int days = rt::DaysInMonth(Year(), Month());
    for (int d = 1; d <= days; ++d) options.push_back(std::to_string(d));
    dayDropdown->SetOptions(std::move(options));
}

void AgeData::OnPressOk() {
    if (SelectedIndex(yearDropdown) == 0 || SelectedIndex(monthDropdown) == 0 || SelectedIndex(dayDropdown) == 0) {
        if (agePanel) agePanel->SetActive(false);
        if (incorrectText) incorrectText->SetText(GenerateIncorrectMessage());
        if (incorrectPanel) incorrectPanel->SetActive(true);
        else rt::Log::Info("no notice panel (incorrectPanel) for an incomplete date");
        return;
    }
    const rt::DateTime birth{Year(), Month(), Day()};
    const rt::DateTime now = Today();
    Age = now.year - birth.year;
    if (now < rt::AddYears(birth, Age)) --Age;
    if (rt::Preferences* prefs = rt::Service<rt::Preferences>::Get()) prefs->SetInt(ageKey, Age);
    IsUnderage = Age < ageCutoff;
    AdMob::ResetAdConsentKey();
    RemovePanel();
}

void AgeData::OnPressCancel() {
    Age = 0;
    if (rt::Preferences* prefs = rt::Service<rt::Preferences>::Get()) prefs->SetInt(ageKey, 0);
    IsUnderage = true;
    AdMob::ResetAdConsentKey();
    RemovePanel();
}

std::string AgeData::GenerateIncorrectMessage() const {
    std::vector<std::string> missing;
    if (SelectedIndex(yearDropdown) == 0) missing.push_back("year");
    if (SelectedIndex(monthDropdown) == 0) missing.push_back("month");
    if (SelectedIndex(dayDropdown) == 0) missing.push_back("day");
    std::string message = "Select a ";
    for (std::size_t i = 0; i < missing.size(); ++i) {
        if (i > 0) message += i + 1 == missing.size() ? " and " : ", ";
        message += missing[i];
    }
    return message;
}

void AgeData::RemovePanel() {
    // A second OK in the same frame would initialise the ads twice.
    if (removed) return;
    if (rt::Preferences* prefs = rt::Service<rt::Preferences>::Get()) prefs->Save();
    IsActive = false;
    asking = false;
    removed = true;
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
    if (asking) IsActive = false;
}

void AgeData::OnDestroyed() {
    if (asking) IsActive = false;
    asking = false;
    if (yearDropdown) yearDropdown->RemoveAllListeners();
    if (monthDropdown) monthDropdown->RemoveAllListeners();
}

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
