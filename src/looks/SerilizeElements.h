// The look store: the album "Saves.json" (at most 11 looks, oldest first) and the roster file "SavesCharacter.json".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "looks/Serilizer.h"
#include "model/Roster.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/EventBindings.h"

class SerilizeElements : public rt::Component {
public:
    static constexpr const char* AlbumFile = "Saves.json";
    static constexpr const char* CharactersFile = "SavesCharacter.json";
    static constexpr std::size_t MaxLooks = 11;

    // Full path of the album file; set when the component is first enabled.
    std::string DataPath;
    // Scene wiring: what follows a save of a look that reached the file ("Look Saved!", the album
    // button), and what follows one that did not (a notice of its own).
    rt::EventBindings onLookSaved;
    rt::EventBindings onLookNotSaved;
    // What a save finds in a full album when the scene wires it: the question whether the oldest look may make room.
    // Unwired, a save into a full album drops the oldest look at once.
    rt::EventBindings onAlbumFull;
    // What follows the "Save girls" button once the characters file is durable (a short notice).
    rt::EventBindings onGirlsSaved;
    // The "Save look" button: greyed out while the current girl wears nothing, so no blank look is kept.
    rt::Handle<rt::GameObject> saveLook;

    // Seconds without a change to the roster after which a changed roster is written by itself.
    static constexpr double IdleSaveSeconds = 1.0;

    // Main thread: what follows a write asked for, once the file is durable (true) or the write failed.
    using Saved = std::function<void(bool ok)>;

    void OnFirstEnabled() override;
    // The roster is kept without a button: written after a change once the player has been idle a
    // moment, and whenever the screen is left, the game pauses or it quits.
    void OnStep() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDisabled() override;

    // Appends the current girl's record (slot 9 set to her index) to the album, then fires
    // onLookSaved once the album is durable, or onLookNotSaved (at once when the write cannot even
    // be asked for). The writes of all the operations here run off the frame, one after another in the
    // order asked; reads in between already see them.
    // With onAlbumFull wired and the album holding MaxLooks looks already, nothing is written: onAlbumFull runs.
    void SaveDataAddElement();
    // The answer yes to that question: the save as above, the oldest look dropped to make room.
    void SaveDataMakeRoom();
    // Writes the four roster records to the characters file, then fires onGirlsSaved once it is durable.
    void SaveCharacter();

    // Writes the roster; a damaged or unreadable characters file is set aside first. done (when given)
    // follows the durable result; false (done not called) when the write cannot be asked for.
    static bool SaveCharacterS(Saved done = {});
    // Writes the roster only when it differs from what this run last wrote or read: what any code that
    // changes outfits may call; the look store calls it by itself as above.
    static void SaveCharacterIfChanged();
    static void ResetStatics();
    // Replaces roster records 0 upward by those in the characters file. From a damaged file the
    // records that still read are restored and the others stay; an unreadable file changes nothing.
    static void LoadCharacter();
    // Removes look ID from the album; nothing is written when the album or the index is bad.
    static void DeleteElement(int ID);
    // Replaces the album with S: false (logged) when the write cannot be asked for, else done follows
    // the durable result (a failure logged).
    static bool SaveDataS(const Serilizer& S, Saved done = {});
    // The album, or nothing when the file is missing, empty, unreadable or damaged.
    static std::optional<Serilizer> LoadData();

    // Full paths in the data folder ("" when no data folder is wired).
    static std::string AlbumPath();
    static std::string CharactersPath();

private:
    using RosterSlots = std::array<std::array<std::int32_t, 10>, Roster::Size>;
    // The roster as its slots, or nothing while a record is not set up.
    static std::optional<RosterSlots> Snapshot();
    // What the characters file holds as far as this run knows (written or read); nothing when unknown.
    static std::optional<RosterSlots> stored;

    std::optional<RosterSlots> lastSeen;
    double changedAt = 0;

    static bool AppendLook(const std::string& path, Saved done);
    // The album a write starts from: a damaged file's readable looks (the file itself set aside first),
    // an empty album for a missing, empty or unreadable one; nothing when a bad file cannot be set aside.
    static std::optional<Serilizer> AlbumToRewrite(const std::string& path, const std::string& what,
                                                   const std::string& otherwise);
    // Moves a damaged or unreadable file to "<path>.damaged-<n>" (the newest few are kept); false,
    // logged with otherwise, when it cannot be moved.
    static bool SetAside(const std::string& path, const std::string& otherwise);
    // Asks for the write off the frame; false (done not called) when it cannot be asked for.
    static bool Write(const std::string& path, const Serilizer& S, Saved done);
};

void RegisterSerilizeElements();
