/*
 * Shows the saved looks one at a time on a magazine cover and lets the player delete or wear the
 * one on show. Seriz is a copy of the album in memory and CurrentPhoto the index in it, 0 being
 * the oldest; the index is static and shared by all instances. Drawing goes through
 * DeserielizeElements, which also remembers the look and its index. Deleting reads the file
 * afresh, looks for that remembered look and changes the panel only when the write has ended.
 */
#include "looks/loadPhotos.h"

#include <algorithm>
#include <cstdlib>

#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "looks/LoadRevista.h"
#include "looks/SerilizeElements.h"
#include "dressup/CharacterInit.h"
#include "dressup/LookTools.h"
#include "model/WearingRules.h"
#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace {

// No album and an empty album look the same to the callers. The rest of the code dereferences the
// records unchecked and relies on the empty ones being removed here.
Serilizer ReadAlbumFile() {
    std::optional<Serilizer> album = SerilizeElements::LoadData();
    Serilizer S = album ? std::move(*album) : Serilizer{};
    // A record the reader let through as empty is no look to page to.
    std::erase_if(S.Poze, [](const auto& p) { return p == nullptr; });
    return S;
}

// Gives -1 for an empty album, so a range test against it refuses every index.
int LastIndex(const Serilizer& S) { return static_cast<int>(S.Poze.size()) - 1; }

void SetBannerHidden(bool hidden) {
    if (AdBanner* banner = AdMob::Banner()) banner->SetHidden(hidden);
}

}  // namespace

int loadPhotos::CurrentPhoto = 0;

void loadPhotos::ResetStatics() { CurrentPhoto = 0; }

void loadPhotos::OnFirstEnabled() {
    DataPath = SerilizeElements::AlbumPath();
    Seriz = ReadAlbumFile();
    SetAlbumButton();
    CurrentPhoto = LastIndex(Seriz);
    HintLooks(true);
}

void loadPhotos::HintLooks(bool opening) {
    const int n = static_cast<int>(Seriz.Poze.size());
    rt::GameObject* cover = Revista.Get();
    const LoadRevista* revista = cover ? cover->GetComponent<LoadRevista>() : nullptr;
    if (n == 0 || !revista) return;
    std::vector<int> looks;
    // The newest look is the one ShowAlbum draws first. While paging, both neighbours are
    // prepared: with 5 looks and index 0 these are (0 + 5 - 1) % 5 = 4 and 1. Adding n keeps the
    // left side from going negative.
    if (opening) looks = {n - 1};
    else if (CurrentPhoto >= 0 && CurrentPhoto < n) looks = {(CurrentPhoto + n - 1) % n, (CurrentPhoto + 1) % n};
    std::vector<std::string> ahead;
    for (const int i : looks)
        for (std::string& p : revista->Pictures(*Seriz.Poze[static_cast<std::size_t>(i)])) ahead.push_back(std::move(p));
    Object().GetEngine().GetResources().PredecodeLater(ahead);
}

void loadPhotos::SetAlbumButton() {
    if (auto* button = Object().GetComponent<rt::Button>()) button->SetInteractable(!Seriz.Poze.empty());
}

rt::GameObject* loadPhotos::Panel() const {
    rt::GameObject* cover = Revista.Get();
    return cover ? cover->Parent() : nullptr;
}

// Next goes towards older looks: with 5 looks the order is 4, 3, 2, 1, 0 and then 4 again.
// PrevElement runs the other way.
void loadPhotos::NextElement() {
    CurrentPhoto -= 1;
    if (CurrentPhoto < 0) CurrentPhoto = LastIndex(Seriz);
    DeserielizeElements();
}

void loadPhotos::PrevElement() {
    CurrentPhoto += 1;
    if (CurrentPhoto > LastIndex(Seriz)) CurrentPhoto = 0;
    DeserielizeElements();
}

void loadPhotos::DeserielizeElements() {
    if (Seriz.Poze.empty()) return;
    // The index may come from an album of another length, so one out of range falls back to the
    // newest look.
    if (CurrentPhoto < 0 || CurrentPhoto > LastIndex(Seriz)) CurrentPhoto = LastIndex(Seriz);
    rt::Log::Info(std::to_string(CurrentPhoto));
    const bool paging = Seriz.Poze.size() >= 2;
    if (NextEL) NextEL->SetInteractable(paging);
    if (PrevEL) PrevEL->SetInteractable(paging);
    const TCharacter& look = *Seriz.Poze[static_cast<std::size_t>(CurrentPhoto)];
    // A copy, because Seriz may be replaced while the look is on show. It is taken before the
    // cover is looked for, so a delete finds its look even when there is no cover.
    shown = look;
    shownIndex = CurrentPhoto;
    rt::GameObject* cover = Revista.Get();
    LoadRevista* revista = cover ? cover->GetComponent<LoadRevista>() : nullptr;
    if (!revista) {
        rt::Log::Info("no magazine cover (LoadRevista) to draw look " + std::to_string(CurrentPhoto) + " on");
        return;
    }
    revista->LoadRevistaFD(look);
    HintLooks(false);
}

std::optional<int> loadPhotos::FindShown(const Serilizer& album) const {
    const int n = static_cast<int>(album.Poze.size());
    // Before anything has been drawn there is no look to compare, so the bare index decides.
    if (!shown) {
        if (CurrentPhoto >= 0 && CurrentPhoto < n) return CurrentPhoto;
        return std::nullopt;
    }
    // Saves made meanwhile append at the end and may drop the oldest looks, so the look on show
    // is where it was or a few places lower; the nearest equal record is it.
    auto same = [&](int i) { return i >= 0 && i < n && album.Poze[static_cast<std::size_t>(i)]->IDP == shown->IDP; };
    // Searches outwards, the lower place first. If the look was at 10 and a save into a full album
    // moved it, d = 0 tests 10 and d = 1 finds it at 9. The bound lets the search reach the whole
    // album even when shownIndex lies beyond its end.
    for (int d = 0; d < n + std::abs(shownIndex) + 1; ++d) {
        if (same(shownIndex - d)) return shownIndex - d;
        if (d > 0 && same(shownIndex + d)) return shownIndex + d;
    }
    return std::nullopt;
}

// Works on the file as it is now, not on Seriz, so looks saved since the last read are not lost by
// the rewrite.
void loadPhotos::CallDelete() {
    Serilizer fresh = ReadAlbumFile();
    const std::optional<int> found = FindShown(fresh);
    if (fresh.Poze.empty() || !found) {
        rt::Log::Info("the look on show is not in the album; nothing deleted");
        Seriz = std::move(fresh);
        SetAlbumButton();
        if (Seriz.Poze.empty()) {
            if (rt::GameObject* panel = Panel()) panel->SetActive(false);
            SetBannerHidden(false);
        } else {
            DeserielizeElements();
        }
        return;
    }
    const int index = *found;
    // The copy shares its records with fresh but has its own list, so erasing here leaves fresh
    // whole for the case of a failed write.
    Serilizer next = fresh;
    next.Poze.erase(next.Poze.begin() + index);
    // The panel changes once the album without the look is durable, so a failed write leaves the
    // look on show where the file still holds it.
    rt::Handle<loadPhotos> self(this);
    // Captures copies, since the locals are gone by the time the result arrives, and a handle,
    // since the viewer may be gone too.
    auto written = [self, fresh, next, index](bool ok) {
        loadPhotos* viewer = self.Get();
        if (!viewer) return;
        if (ok)
            viewer->AfterDelete(fresh, next, index);
        else
            viewer->KeepAfterFailedDelete(fresh, index);
    };
    // A false return means that written never runs, so the failure is handled here.
    if (!SerilizeElements::SaveDataS(next, written)) KeepAfterFailedDelete(fresh, index);
}

void loadPhotos::KeepAfterFailedDelete(const Serilizer& fresh, int index) {
    rt::Log::Info("look " + std::to_string(index) + " not deleted: the album could not be written");
    // index is a place in fresh, not in the older Seriz, so both are taken over together.
    Seriz = fresh;
    CurrentPhoto = index;
    DeserielizeElements();
}

// Of 5 looks, deleting 1 keeps the index at 1, now the former 2; deleting 4 gives min(4, 3) = 3.
void loadPhotos::AfterDelete(const Serilizer& fresh, const Serilizer& next, int index) {
    const bool wasLast = fresh.Poze.size() < 2;
    Seriz = next;
    // The deleted look must not be searched for again; drawing the next one fills this anew.
    shown.reset();
    if (wasLast) {
        CurrentPhoto = index;
        if (rt::GameObject* panel = Panel()) panel->SetActive(false);
        SetAlbumButton();
        SetBannerHidden(false);
        return;
    }
    // The look that slid into the deleted one's place; the new newest when the newest went.
    CurrentPhoto = std::min(index, LastIndex(Seriz));
    DeserielizeElements();
}

void loadPhotos::DeleteElement() { CallDelete(); }

// Leaves CurrentPhoto and the cover alone; ShowAlbum sets the index and draws.
void loadPhotos::ReadAlbum() {
    Seriz = ReadAlbumFile();
    SetAlbumButton();
    HintLooks(true);
}

void loadPhotos::ShowAlbum() {
    ReadAlbum();
    if (Seriz.Poze.empty()) {
        rt::Log::Info("the album is empty; nothing to show");
        return;
    }
    CurrentPhoto = LastIndex(Seriz);
    rt::GameObject* panel = Panel();
    if (!panel) {
        rt::Log::Info("no album panel (the parent of the cover)");
        return;
    }
    panel->SetActive(true);
    AdBanner::Cover(*panel);
    SetBannerHidden(true);
    DeserielizeElements();
}

// The banner returns even when there is no panel to hide.
void loadPhotos::HideAlbum() {
    if (rt::GameObject* panel = Panel()) panel->SetActive(false);
    SetBannerHidden(false);
}

void loadPhotos::WearThis() {
    if (CurrentPhoto < 0 || CurrentPhoto > LastIndex(Seriz)) {
        rt::Log::Info("no look on show to wear");
        return;
    }
    const TCharacter look = *Seriz.Poze[static_cast<std::size_t>(CurrentPhoto)];
    int girl = look.IDP[Slot::Wearer];
    // A look whose wearer slot names no girl goes to the current one.
    if (!CharacterInit::IsCharacter(girl)) girl = CharacterInit::CC;
    const TCharacter* record =
        CharacterInit::IsCharacter(girl) ? CharacterInit::Personaje[static_cast<std::size_t>(girl)].get() : nullptr;
    if (!record) {
        rt::Log::Info("no roster record for girl " + std::to_string(girl) + " to wear look " +
                      std::to_string(CurrentPhoto));
        return;
    }
    // Dressed on a copy; the roster gets the result through LookTools::Replace once WearOver has
    // left out the slots that are not valid.
    TCharacter worn = *record;
    const int left = WearingRules::WearOver(worn, look);
    if (left > 0)
        rt::Log::Info("look " + std::to_string(CurrentPhoto) + " worn as far as it is valid; " +
                      std::to_string(left) + " of its slots left as they were");
    CharacterInit::CC = girl;
    LookTools::Replace(girl, worn);
    // Saves at once instead of waiting for the idle second. The result is not needed here: a
    // failed write leaves the roster unsaved, and the look store tries again.
    SerilizeElements::SaveCharacterS();
    HideAlbum();
    onWorn.Invoke();
}

// DeleteElement and CallDelete are both bound and do the same, so scenes may use either name.
void RegisterloadPhotos() {
    rt::Registry::Global()
        .Register<loadPhotos>("loadPhotos")
        .Field("Revista", &loadPhotos::Revista)
        .Field("NextEL", &loadPhotos::NextEL)
        .Field("PrevEL", &loadPhotos::PrevEL)
        .Op("NextElement", &loadPhotos::NextElement)
        .Op("PrevElement", &loadPhotos::PrevElement)
        .Op("DeserielizeElements", &loadPhotos::DeserielizeElements)
        .Op("CallDelete", &loadPhotos::CallDelete)
        .Op("DeleteElement", &loadPhotos::DeleteElement)
        .Op("ReadAlbum", &loadPhotos::ReadAlbum)
        .Op("ShowAlbum", &loadPhotos::ShowAlbum)
        .Op("HideAlbum", &loadPhotos::HideAlbum)
        .Op("WearThis", &loadPhotos::WearThis)
        .Field("onWorn", &loadPhotos::onWorn);
}
