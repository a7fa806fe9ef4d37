/*
 * Keeps outfit records in two JSON files, the album and the roster, and decides when each is
 * written. Reads go through ReadFile, which sorts the outcome into states that the callers branch
 * on. A change to the album reads the file, edits the list in memory and hands the whole of it to
 * Write; a damaged or unreadable file is moved aside before that. The roster saves itself: the
 * static stored holds the slots last written or read, and stepping, pausing, quitting and
 * disabling compare the live roster with it.
 */
#include "looks/SerilizeElements.h"

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "dressup/CharacterInit.h"
#include "model/Slots.h"
#include "platform/ui/Button.h"
#include "platform/services/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/core/JsonRecords.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"

namespace {

// The outcome of one read. When the JSON does not fit, text stays filled beside Damaged, and the
// salvage functions work on it; a file refused for its size is Damaged with an empty text, so
// nothing can be salvaged from it.
struct FileRead {
    enum class State { Missing, Unreadable, Empty, Damaged, Ok };
    State state = State::Missing;
    std::string text;
    std::string error;
    Serilizer data;
};

rt::DataFolder* Folder() {
    rt::DataFolder* folder = rt::Service<rt::DataFolder>::Get();
    if (!folder) rt::Log::Info("no data folder is available");
    return folder;
}

// Tries the cheap checks first: folder, existence, size, then the text and its JSON. The state
// starts as Missing, so the plain return for an absent file already reports the right thing.
FileRead ReadFile(const std::string& path) {
    FileRead r;
    rt::DataFolder* folder = Folder();
    // An empty path is what AlbumPath and CharactersPath give without a data folder. It counts as
    // Unreadable, not Missing, so a rewrite stops at SetAside instead of starting from an empty
    // album.
    if (!folder || path.empty()) {
        r.state = FileRead::State::Unreadable;
        r.error = "no data folder";
        return r;
    }
    try {
        if (!folder->FileExists(path)) return r;
        // A file the reader would refuse is not read into memory first.
        const rt::json::Limits limits;
        // When the size is not known the check is passed over and the file is read; a file of
        // exactly maxBytes is read too.
        if (auto size = folder->FileSize(path); size && *size > limits.maxBytes) {
            r.state = FileRead::State::Damaged;
            r.error = std::to_string(*size) + " bytes, more than the reader's limit of " +
                      std::to_string(limits.maxBytes);
            return r;
        }
        r.text = folder->ReadAllText(path);
    } catch (const rt::IoError& e) {
        r.state = FileRead::State::Unreadable;
        r.error = e.what();
        return r;
    }
    if (r.text.empty()) {
        r.state = FileRead::State::Empty;
        return r;
    }
    // The list is read as a whole, so one record that does not fit makes the file Damaged even if
    // the others are fine. That is why the callers go on to salvage record by record.
    try {
        r.data = rt::json::Deserialize<Serilizer>(r.text);
        r.state = FileRead::State::Ok;
    } catch (const rt::json::JsonError& e) {
        r.state = FileRead::State::Damaged;
        r.error = e.what();
    }
    return r;
}

// The records of a characters file whose whole text does not read: entry j is record j, or empty
// where that record is damaged. Empty when the text does not parse or holds no list.
std::vector<std::shared_ptr<TCharacter>> SalvageRecords(const std::string& text) {
    std::vector<std::shared_ptr<TCharacter>> records;
    rt::Value root;
    try {
        root = rt::json::Parse(text);
    } catch (const rt::json::JsonError&) {
        return records;
    }
    const rt::Value* list = root.IsObject() ? root.Find("Poze") : nullptr;
    if (!list || !list->IsArray()) return records;
    // A damaged record leaves an empty entry instead of being skipped, because in the roster file
    // the position says whose record it is. Good, bad, good gives {r0, null, r2}, and r2 still
    // belongs to girl 2.
    for (std::size_t j = 0; j < list->Items().size(); ++j) {
        try {
            records.push_back(std::make_shared<TCharacter>(
                rt::json::FromValue<TCharacter>(list->Items()[j], "Poze[" + std::to_string(j) + "]")));
        } catch (const rt::json::JsonError&) {
            records.push_back(nullptr);
        }
    }
    return records;
}

// The looks of a damaged album that still read, in order; one bad record costs only itself.
std::vector<std::shared_ptr<TCharacter>> SalvageLooks(const std::string& text) {
    std::vector<std::shared_ptr<TCharacter>> looks = SalvageRecords(text);
    // In the album a position means only age, so the holes may close: {a, null, c} becomes {a, c},
    // still oldest first.
    std::erase_if(looks, [](const auto& p) { return p == nullptr; });
    return looks;
}

// Stays silent for Missing and Empty, which are ordinary before the first save, so callers can
// pass in whatever ReadFile returned.
void LogReadFailure(const std::string& what, const std::string& path, const FileRead& r) {
    if (r.state == FileRead::State::Unreadable)
        rt::Log::Info("cannot read " + path + " when " + what + ": " + r.error);
    else if (r.state == FileRead::State::Damaged)
        rt::Log::Info(path + " is damaged (found when " + what + "): " + r.error);
}

}  // namespace

std::string SerilizeElements::AlbumPath() {
    rt::DataFolder* folder = Folder();
    return folder ? rt::DataFolder::PathCombine(folder->DataFolderPath(), AlbumFile) : std::string();
}

std::string SerilizeElements::CharactersPath() {
    rt::DataFolder* folder = Folder();
    return folder ? rt::DataFolder::PathCombine(folder->DataFolderPath(), CharactersFile) : std::string();
}

void SerilizeElements::OnFirstEnabled() { DataPath = AlbumPath(); }

// Turns S into text before returning. S may share its records with the live roster, and outfit
// changes made after this call do not reach the file being written.
bool SerilizeElements::Write(const std::string& path, const Serilizer& S, Saved done) {
    rt::DataFolder* folder = Folder();
    if (!folder || path.empty()) return false;
    std::string text;
    try {
        text = rt::json::Serialize(S);
    } catch (const std::exception& e) {
        rt::Log::Info("could not write " + path + ": " + e.what());
        return false;
    }
    // The fsyncs run on the data folder's thread, not in the tap's frame; what must follow a durable
    // save waits for the result the main-thread queue brings back.
    folder->WriteAllTextLater(path, std::move(text), [path, done = std::move(done)](bool ok, const std::string& error) {
        if (!ok) rt::Log::Info("could not write " + path + ": " + error);
        if (done) done(ok);
    });
    return true;
}

void SerilizeElements::SaveDataAddElement() {
    // Still empty when a save comes before the first enabling, or when there was no data folder at
    // that time, so the path is worked out again.
    if (DataPath.empty()) DataPath = AlbumPath();
    if (!onAlbumFull.Empty()) {
        const FileRead album = ReadFile(DataPath);
        // Only an album that reads whole is counted; other states go on to the save, which deals
        // with them. With 11 looks the question is asked, with 10 the save goes ahead.
        if (album.state == FileRead::State::Ok && album.data.Poze.size() >= MaxLooks) {
            rt::Log::Info("the album is full; asking before the oldest look makes room");
            onAlbumFull.Invoke();
            return;
        }
    }
    SaveDataMakeRoom();
}

// Does not count the looks again, so it serves both as the ordinary save and as the answer to the
// question. While the component lives, one call ends in either onLookSaved or onLookNotSaved.
void SerilizeElements::SaveDataMakeRoom() {
    if (DataPath.empty()) DataPath = AlbumPath();
    // The write may finish after the scene is gone, so the callback holds a handle and looks the
    // component up again instead of keeping this.
    rt::Handle<SerilizeElements> self(this);
    const bool asked = AppendLook(DataPath, [self](bool ok) {
        SerilizeElements* store = self.Get();
        if (!store) {
            rt::Log::Info(std::string("a look ") + (ok ? "was saved" : "was not saved") +
                          " after its scene had gone; no notice shown");
            return;
        }
        if (ok)
            store->onLookSaved.Invoke();
        else
            store->onLookNotSaved.Invoke();
    });
    // When AppendLook returns false its callback never runs, so the notice has to be fired here.
    if (!asked) onLookNotSaved.Invoke();
}

bool SerilizeElements::AppendLook(const std::string& path, Saved done) {
    TCharacter* current = CharacterInit::Current();
    if (!current) {
        rt::Log::Info("no current girl to save a look of (character " +
                      std::to_string(CharacterInit::CC) + ")");
        return false;
    }
    std::optional<Serilizer> album = AlbumToRewrite(path, "saving a look", "look not saved");
    if (!album) return false;
    // Written into the live roster record, not into a copy. The slot is part of Snapshot, so a new
    // value here also counts as a change of the roster.
    current->IDP[Slot::Wearer] = CharacterInit::CC;
    // A full album of 11 drops its oldest look to 10 and is back at 11 after the push; an album of
    // 10 drops nothing.
    if (album->Poze.size() > MaxLooks - 1) album->Poze.erase(album->Poze.begin());
    // The roster's own pointer goes into the list, not a copy of the record. This holds because
    // Write makes the text before the album is let go.
    album->Poze.push_back(CharacterInit::Personaje[static_cast<std::size_t>(CharacterInit::CC)]);
    return Write(path, *album, std::move(done));
}

std::optional<Serilizer> SerilizeElements::AlbumToRewrite(const std::string& path, const std::string& what,
                                                          const std::string& otherwise) {
    FileRead album = ReadFile(path);
    if (album.state == FileRead::State::Ok) return std::move(album.data);
    // Missing and Empty leave no old content to keep, so the album starts blank and nothing is
    // moved.
    if (album.state != FileRead::State::Damaged && album.state != FileRead::State::Unreadable) return Serilizer{};
    // The old content is kept aside before anything is written over it, so nothing is lost for good.
    LogReadFailure(what, path, album);
    // Giving up here makes the caller write nothing, so the old file stays where it is.
    if (!SetAside(path, otherwise)) return std::nullopt;
    Serilizer salvaged;
    // Works on the text read before the move, since the file is no longer at path. An unreadable
    // file gave no text, so its album starts empty.
    if (album.state == FileRead::State::Damaged) salvaged.Poze = SalvageLooks(album.text);
    if (!salvaged.Poze.empty())
        rt::Log::Info("kept the " + std::to_string(salvaged.Poze.size()) + " looks of " + path + " that still read");
    return salvaged;
}

bool SerilizeElements::SetAside(const std::string& path, const std::string& otherwise) {
    rt::DataFolder* folder = Folder();
    if (!folder) return false;
    try {
        const std::string aside = folder->MoveAside(path);
        rt::Log::Info("kept the old content of " + path + " as " + aside);
        return true;
    } catch (const rt::IoError& e) {
        rt::Log::Info("could not set aside " + path + " (" + e.what() + "); " + otherwise);
        return false;
    }
}

// Shared by all instances and by the static functions, and it outlives a scene, so the store of
// the next scene does not write an unchanged roster again.
std::optional<SerilizeElements::RosterSlots> SerilizeElements::stored;

// An empty stored differs from every complete snapshot, so after this the next check takes the
// roster as unsaved.
void SerilizeElements::ResetStatics() { stored.reset(); }

// Copies the slot values, so later outfit changes do not alter a snapshot already taken. One
// record not set up empties the whole result, which the callers take as nothing to save yet.
// Personaje must not be longer than Roster::Size, the number of rows in RosterSlots.
std::optional<SerilizeElements::RosterSlots> SerilizeElements::Snapshot() {
    RosterSlots slots{};
    for (std::size_t j = 0; j < CharacterInit::Personaje.size(); ++j) {
        if (!CharacterInit::Personaje[j]) return std::nullopt;
        slots[j] = CharacterInit::Personaje[j]->IDP;
    }
    return slots;
}

// Only success has an event here; a failure is logged and leaves the roster counted as unsaved.
void SerilizeElements::SaveCharacter() {
    rt::Handle<SerilizeElements> self(this);
    SaveCharacterS([self](bool ok) {
        if (SerilizeElements* store = self.Get(); store && ok) store->onGirlsSaved.Invoke();
    });
}

bool SerilizeElements::SaveCharacterS(Saved done) {
    // The list is completed before the file is looked at, so a roster with a record not set up
    // leaves the existing file as it is.
    Serilizer roster;
    for (std::size_t j = 0; j < CharacterInit::Personaje.size(); ++j) {
        if (!CharacterInit::Personaje[j]) {
            rt::Log::Info("roster record " + std::to_string(j) +
                          " is not set up; characters file not written");
            return false;
        }
        roster.Poze.push_back(CharacterInit::Personaje[j]);
    }
    const std::string path = CharactersPath();
    // A damaged or unreadable file goes aside first, as the album's does: one bad value must not cost
    // the old text of all four outfits.
    FileRead old = ReadFile(path);
    if (old.state == FileRead::State::Damaged || old.state == FileRead::State::Unreadable) {
        LogReadFailure("saving the girls", path, old);
        if (!SetAside(path, "characters file not written")) return false;
    }
    // Taken before the write is asked for, so it describes exactly the slots that go into the
    // text.
    const std::optional<RosterSlots> asked = Snapshot();
    if (!Write(path, roster, [asked, done = std::move(done)](bool ok) {
            // A failed write leaves the roster unsaved, so the next chance tries again.
            if (!ok && stored == asked) stored.reset();
            if (done) done(ok);
        }))
        return false;
    // Set when the write is accepted, not when it is durable; otherwise OnStep would ask for the
    // same write on each step until the result came. The callback clears it only if it still holds
    // this snapshot: when roster A is followed by B and A then fails, stored is B and stays.
    stored = asked;
    return true;
}

void SerilizeElements::SaveCharacterIfChanged() {
    const std::optional<RosterSlots> now = Snapshot();
    if (now && now != stored) SaveCharacterS();
}

// Does two separate jobs each step: it sets the state of the save button, then runs the idle clock
// for the roster.
void SerilizeElements::OnStep() {
    if (rt::Button* save = saveLook ? saveLook->GetComponent<rt::Button>() : nullptr) {
        const int cc = CharacterInit::CC;
        const TCharacter* current =
            CharacterInit::IsCharacter(cc) ? CharacterInit::Personaje[static_cast<std::size_t>(cc)].get() : nullptr;
        bool dressed = false;
        // Slot 9 is left out because it holds the wearer's index: for girl 2 it is not zero even
        // when she wears nothing. Without a current record dressed stays false.
        for (int slot = 1; current && slot <= 8; ++slot) dressed = dressed || current->IDP[static_cast<std::size_t>(slot)] != 0;
        save->SetInteractable(dressed);
    }
    const std::optional<RosterSlots> now = Snapshot();
    const double t = Object().GetEngine().Time();
    // Compares with the previous step, not with stored, so each further change restarts the wait.
    // Changes at 10.0 and 10.6 seconds lead to one write, at the first step from 11.6 on.
    if (now != lastSeen) {
        lastSeen = now;
        changedAt = t;
        return;
    }
    // A change taken back within the wait equals stored again and costs no write.
    if (now && now != stored && t - changedAt >= IdleSaveSeconds) SaveCharacterS();
}

// Android may end a paused app without calling it again, so the idle second is not waited for
// here.
void SerilizeElements::OnPause(bool paused) {
    if (paused) SaveCharacterIfChanged();
}

void SerilizeElements::OnQuit() { SaveCharacterIfChanged(); }

// Leaving the screen (a scene change destroys it, which disables it first).
void SerilizeElements::OnDisabled() { SaveCharacterIfChanged(); }

void SerilizeElements::LoadCharacter() {
    const std::string path = CharactersPath();
    FileRead file = ReadFile(path);
    if (file.state == FileRead::State::Ok) {
        // Stops at the shorter of the two lists: a file of two records replaces girls 0 and 1
        // only. The pointers themselves are exchanged, so a record pointer taken from the roster
        // before this call must be fetched again.
        for (std::size_t j = 0; j < CharacterInit::Personaje.size() && j < file.data.Poze.size(); ++j)
            CharacterInit::Personaje[j] = file.data.Poze[j];
        // Only a file of all four girls is what the roster now holds; a shorter one is rewritten whole.
        if (file.data.Poze.size() == CharacterInit::Personaje.size()) stored = Snapshot();
        return;
    }
    LogReadFailure("restoring the girls", path, file);
    // After a missing, empty or unreadable file the roster stays as it is.
    if (file.state != FileRead::State::Damaged) return;
    // The girls whose records still read get their outfits back; the others keep theirs.
    const auto records = SalvageRecords(file.text);
    std::string restored, kept;
    auto note = [](std::string& list, std::size_t j) { list += (list.empty() ? "" : ", ") + std::to_string(j); };
    for (std::size_t j = 0; j < CharacterInit::Personaje.size(); ++j) {
        // With records {r0, null, r2} and four girls, the log reads restored 0, 2 and unchanged 1,
        // 3.
        if (j < records.size() && records[j]) {
            CharacterInit::Personaje[j] = records[j];
            note(restored, j);
        } else {
            note(kept, j);
        }
    }
    // The salvage does not set stored. If nothing was stored before, the roster counts as unsaved,
    // and its next save moves the damaged file aside and writes a whole one.
    rt::Log::Info("restoring the girls from a damaged file: restored " +
                  (restored.empty() ? std::string("none") : restored) + ", unchanged " +
                  (kept.empty() ? std::string("none") : kept));
}

void SerilizeElements::DeleteElement(int ID) {
    const std::string path = AlbumPath();
    // A look through LoadData first, because it moves no file: a wrong index is refused before
    // AlbumToRewrite may set the album aside. Both salvage in the same way, so ID counts the looks
    // that still read; in good, bad, good, ID 1 is the third record.
    const std::optional<Serilizer> readable = LoadData();
    if (!readable || readable->Poze.empty()) {
        rt::Log::Info("cannot delete look " + std::to_string(ID) + ": the album is empty");
        return;
    }
    if (ID < 0 || static_cast<std::size_t>(ID) >= readable->Poze.size()) {
        rt::Log::Info("cannot delete look " + std::to_string(ID) + ": the album holds " +
                      std::to_string(readable->Poze.size()) + " looks");
        return;
    }
    std::optional<Serilizer> album = AlbumToRewrite(path, "deleting look " + std::to_string(ID), "nothing deleted");
    if (!album) return;
    album->Poze.erase(album->Poze.begin() + ID);
    Write(path, *album, {});
}

// Calls AlbumToRewrite only for its setting aside; the album it returns is dropped, since S is the
// whole new content.
bool SerilizeElements::SaveDataS(const Serilizer& S, Saved done) {
    const std::string path = AlbumPath();
    // A damaged album read as its good looks is kept aside before S replaces it.
    if (!AlbumToRewrite(path, "rewriting the album", "album not written")) return false;
    return Write(path, S, std::move(done));
}

// Moves nothing aside, so a damaged file stays in place until something is written. Its readable
// looks are returned, and nothing only when none reads; a sound file with an empty list gives an
// empty album.
std::optional<Serilizer> SerilizeElements::LoadData() {
    const std::string path = AlbumPath();
    FileRead album = ReadFile(path);
    if (album.state == FileRead::State::Ok) return std::move(album.data);
    LogReadFailure("reading the album", path, album);
    if (album.state != FileRead::State::Damaged) return std::nullopt;
    Serilizer salvaged;
    salvaged.Poze = SalvageLooks(album.text);
    if (salvaged.Poze.empty()) return std::nullopt;
    rt::Log::Info("reading the " + std::to_string(salvaged.Poze.size()) + " looks of " + path + " that still read");
    return salvaged;
}

// The strings are the names that scene wiring uses, so renaming one breaks the scenes bound to it.
// LoadCharacter is static and therefore goes through a wrapper that ignores the instance.
void RegisterSerilizeElements() {
    rt::Registry::Global()
        .Register<SerilizeElements>("SerilizeElements")
        .Op("SaveDataAddElement", &SerilizeElements::SaveDataAddElement)
        .Op("SaveDataMakeRoom", &SerilizeElements::SaveDataMakeRoom)
        .Field("onAlbumFull", &SerilizeElements::onAlbumFull)
        .Op("SaveCharacter", &SerilizeElements::SaveCharacter)
        .Field("onLookSaved", &SerilizeElements::onLookSaved)
        .Field("onLookNotSaved", &SerilizeElements::onLookNotSaved)
        .Field("onGirlsSaved", &SerilizeElements::onGirlsSaved)
        .Field("saveLook", &SerilizeElements::saveLook)
        // Bound in scenes that restore the roster right after their CharacterInit blanked it.
        .CustomOp("LoadCharacter", rt::ArgKind::None, [](SerilizeElements&, const rt::Value&) { SerilizeElements::LoadCharacter(); });
}
