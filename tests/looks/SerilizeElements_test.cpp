/*
 * Checks how the looks album and the girls' roster are kept as JSON text in the data folder,
 * against a folder held in memory. A test puts a state into CharacterInit's statics and the
 * folder, calls SerilizeElements, waits with AwaitSaves and compares the resulting text exactly.
 * Since the statics and the registered folder service are shared by the whole process, the fixture
 * builds and clears them around each test, and table tests do the same around a case that needs a
 * blank start. The last tests drive the engine frame by frame to see when a changed roster gets
 * written without being asked.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "app/RegisterGame.h"
#include "platform/ui/Button.h"
#include "dressup/CharacterInit.h"
#include "looks/SerilizeElements.h"
#include "platform/services/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonRecords.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/memory/MemoryDataFolder.h"

namespace {

using Slots = std::array<int32_t, 10>;

// Holds one engine and one folder per test. Table tests call SetUp and TearDown by hand inside
// their loops, so both have to work repeatedly on the same fixture object.
class SerilizeElementsTest : public ::testing::Test {
protected:
    // May run while an engine and folder from an earlier SetUp are still held: assigning to the
    // pointers destroys the old ones. The folder is registered again each time, because the
    // service keeps the address of the one it was given.
    void SetUp() override {
        rt::Log::SetEcho(false);
        rt::EngineOptions o;
        // Frames run without pacing and deterministically, so tests can count time in frames
        // instead of waiting for a clock.
        o.deterministic = true;
        o.pace = false;
        engine = std::make_unique<rt::Engine>(o);
        folder = std::make_unique<rt::memory::MemoryDataFolder>();
        rt::Service<rt::DataFolder>::Set(folder.get());
        app::RegisterGameTypes();
        rt::Registry::Global().ResetStatics();
        // The roster gets fresh blank records after the statics are reset. Tests write straight
        // into Personaje[j]->IDP, which needs a record behind each pointer.
        for (auto& r : CharacterInit::Personaje) r = std::make_shared<TCharacter>();
    }
    void TearDown() override {
        // The engine goes first, while the folder is still registered, because a store going away
        // may still have a roster change to write.
        engine.reset();
        rt::Service<rt::DataFolder>::Set(nullptr);
        rt::Registry::Global().ResetStatics();
        rt::Log::SetEcho(true);
    }
    // Each call makes another object with its own store, owned by the engine, so the pointer dies
    // with the engine. The frame lets the component start before the test uses it.
    SerilizeElements* Store() {
        auto* s = engine->CreateObject("Store")->AddComponent<SerilizeElements>();
        engine->Frame();
        return s;
    }
    std::string Album() const { return "/data/Saves.json"; }
    std::string Characters() const { return "/data/SavesCharacter.json"; }
    std::string Text(const std::string& path) const {
        auto files = folder->Files();
        auto it = files.find(path);
        return it == files.end() ? "<none>" : it->second;
    }
    // An album of n looks; look k wears hair k + 1.
    static std::string AlbumOf(int n) {
        std::string s = "{\"Poze\":[";
        for (int k = 0; k < n; ++k) {
            // The comma goes before each look but the first, so AlbumOf(0) is still valid JSON:
            // {"Poze":[]}.
            if (k) s += ",";
            s += "{\"IDP\":[0," + std::to_string(k + 1) + ",0,0,0,0,0,0,0,0]}";
        }
        return s + "]}";
    }
    static Serilizer Parse(const std::string& text) { return rt::json::Deserialize<Serilizer>(text); }
    // Saves are written off the frame: the queue does them and brings their results back.
    void AwaitSaves() {
        while (folder->PendingWrites() > 0) rt::MainQueue().Drain();
        // The loop ends when no write is pending, yet the result of the last one may still be
        // queued; this drain delivers it.
        rt::MainQueue().Drain();
    }

    // Members are destroyed in reverse order, folder before engine, which is why TearDown resets
    // the engine explicitly.
    std::unique_ptr<rt::Engine> engine;
    std::unique_ptr<rt::memory::MemoryDataFolder> folder;
};

TEST_F(SerilizeElementsTest, DataPathIsTheAlbumInTheDataFolder) { EXPECT_EQ(Store()->DataPath, Album()); }

TEST_F(SerilizeElementsTest, SavingALookWritesTheExactCompactText) {
    CharacterInit::CC = 2;
    // Slot 9 starts at 0 and is expected as 2 in the text: the save stamps the current girl's
    // number, CC, into it.
    CharacterInit::Personaje[2]->IDP = {0, 4, 0, 2, 1, 0, 3, 0, 0, 0};
    Store()->SaveDataAddElement();
    AwaitSaves();
    EXPECT_EQ(Text(Album()), "{\"Poze\":[{\"IDP\":[0,4,0,2,1,0,3,0,0,2]}]}");
    EXPECT_EQ(CharacterInit::Personaje[2]->IDP[9], 2) << "slot 9 of the roster record itself";
}

TEST_F(SerilizeElementsTest, SaveLookIsGreyedOutWhileTheGirlWearsNothing) {
    rt::GameObject* button = engine->CreateObject("SaveLook");
    auto* save = button->AddComponent<rt::Button>();
    SerilizeElements* store = Store();
    // The button is handed over after the store's first frame, so the store has to look at it
    // again in later frames.
    store->saveLook = button;
    struct Case {
        const char* what;
        int cc;
        std::array<int32_t, 10> record;
        bool usable;
    };
    // Slot 9 (who wore a look) and slot 0 are no garment.
    const std::vector<Case> cases = {{"blank", 0, {}, false},
                                     {"only slot 9", 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, false},
                                     {"only slot 0", 1, {7}, false},
                                     {"hair", 1, {0, 3}, true},
                                     {"necklace", 3, {0, 0, 0, 0, 0, 0, 0, 0, 1}, true},
                                     {"fifth girl", 4, {}, false}};
    // One frame per case is all the store gets to update the button. The fifth girl comes after
    // two usable cases, so the button must go back to grey, not merely stay so. She has no record,
    // hence the IsCharacter check before indexing.
    for (const Case& c : cases) {
        CharacterInit::CC = c.cc;
        if (CharacterInit::IsCharacter(c.cc)) CharacterInit::Personaje[c.cc]->IDP = c.record;
        engine->Frame();
        EXPECT_EQ(save->Interactable(), c.usable) << c.what;
    }
}

TEST_F(SerilizeElementsTest, AlbumKeepsAtMostElevenLooksDroppingOneOldest) {
    struct Case {
        const char* what;
        std::string before;
        std::size_t looks;
        int firstHair;  // hair of the oldest look kept
    };
    // Up to ten looks, the new one is simply appended: 10 become 11 and hair 1 stays first. From
    // eleven on, one look is dropped for the one added: 11 stay 11 and 13 stay 13, not cut down to
    // 11, with hair 2 now first. With no looks before, the new one with hair 7 is also the oldest.
    const std::vector<Case> cases = {
        {"no file", "<none>", 1, 7},     {"empty file", "", 1, 7},        {"empty album", "{\"Poze\":[]}", 1, 7},
        {"ten looks", AlbumOf(10), 11, 1}, {"eleven looks", AlbumOf(11), 11, 2}, {"thirteen looks", AlbumOf(13), 13, 2},
    };
    for (const auto& c : cases) {
        // Each case starts on a new folder, engine and roster; otherwise the album of the case
        // before would still be there for "no file".
        SetUp();
        if (c.before != "<none>") folder->WriteAllText(Album(), c.before);
        CharacterInit::CC = 3;
        CharacterInit::Personaje[3]->IDP[1] = 7;
        Store()->SaveDataAddElement();
        AwaitSaves();
        const Serilizer album = Parse(Text(Album()));
        ASSERT_EQ(album.Poze.size(), c.looks) << c.what;
        EXPECT_EQ(album.Poze.front()->IDP[1], c.firstHair) << c.what;
        EXPECT_EQ(album.Poze.back()->IDP, (Slots{0, 7, 0, 0, 0, 0, 0, 0, 0, 3})) << c.what;
        TearDown();
    }
    // The loop ended with a TearDown, and the framework will call TearDown once more; this gives
    // it a complete fixture to take down.
    SetUp();
}

TEST_F(SerilizeElementsTest, SavingForAmeliaLeavesSlotNineAtZero) {
    // CC is not set here, so the save works on the girl the reset statics select, record 0. Her
    // stamp in slot 9 is 0, the same as an unstamped record.
    CharacterInit::Personaje[0]->IDP[9] = 0;
    CharacterInit::Personaje[0]->IDP[2] = 5;
    Store()->SaveDataAddElement();
    AwaitSaves();
    EXPECT_EQ(Text(Album()), "{\"Poze\":[{\"IDP\":[0,0,5,0,0,0,0,0,0,0]}]}");
}

TEST_F(SerilizeElementsTest, DamagedAlbumIsKeptAsideBeforeTheSave) {
    const std::string damaged = "{\"Poze\":[{\"IDP\":[0,1,";
    folder->WriteAllText(Album(), damaged);
    // Number 1 is already taken, so the copy must move on to number 2 and leave the earlier one as
    // it was.
    folder->WriteAllText(Album() + ".damaged-1", "an earlier copy");
    CharacterInit::Personaje[0]->IDP[1] = 3;
    rt::Log::StartCapture();
    Store()->SaveDataAddElement();
    AwaitSaves();
    const auto lines = rt::Log::StopCapture();
    EXPECT_EQ(Text(Album() + ".damaged-1"), "an earlier copy");
    EXPECT_EQ(Text(Album() + ".damaged-2"), damaged);
    EXPECT_EQ(Text(Album()), "{\"Poze\":[{\"IDP\":[0,3,0,0,0,0,0,0,0,0]}]}");
    bool logged = false;
    for (const auto& l : lines) logged = logged || l.line.find("Saves.json.damaged-2") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(SerilizeElementsTest, UnreadableAlbumIsMovedAside) {
    folder->WriteAllText(Album(), AlbumOf(2));
    // The content can't be read any more, so the store can only keep it by moving the file, not by
    // reading it and writing a copy.
    folder->MakeUnreadable(Album());
    Store()->SaveDataAddElement();
    AwaitSaves();
    EXPECT_EQ(Text(Album() + ".damaged-1"), AlbumOf(2));
    // The girl wears nothing and the look is saved all the same: SaveDataAddElement doesn't refuse
    // a blank record, only the greyed-out button keeps the player from it.
    EXPECT_EQ(Text(Album()), "{\"Poze\":[{\"IDP\":[0,0,0,0,0,0,0,0,0,0]}]}");
}

TEST_F(SerilizeElementsTest, WhenTheCopyCannotBeMadeTheDamagedAlbumStays) {
    folder->WriteAllText(Album(), "not json");
    // The one failure hits the step that sets the damaged text aside. A save that carried on
    // regardless would succeed with its own write and destroy the only copy, which the check below
    // would show.
    folder->FailNextWrites(1);
    Store()->SaveDataAddElement();
    AwaitSaves();
    EXPECT_EQ(Text(Album()), "not json");
}

TEST_F(SerilizeElementsTest, AWriteFailureIsLoggedAndLeavesTheOldFile) {
    folder->WriteAllText(Album(), AlbumOf(1));
    // This album is sound, so nothing is set aside first and the failure falls on the write of the
    // album itself.
    folder->FailNextWrites(1);
    rt::Log::StartCapture();
    Store()->SaveDataAddElement();
    AwaitSaves();
    const auto lines = rt::Log::StopCapture();
    EXPECT_EQ(Text(Album()), AlbumOf(1));
    bool logged = false;
    for (const auto& l : lines) logged = logged || l.line.find("could not write /data/Saves.json") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(SerilizeElementsTest, RosterRoundTripsThroughTheCharactersFile) {
    for (int j = 0; j < 4; ++j) CharacterInit::Personaje[j]->IDP = {0, j + 1, 0, 0, 0, 0, 0, 0, 0, 0};
    Store()->SaveCharacter();
    AwaitSaves();
    EXPECT_EQ(Text(Characters()),
              "{\"Poze\":[{\"IDP\":[0,1,0,0,0,0,0,0,0,0]},{\"IDP\":[0,2,0,0,0,0,0,0,0,0]},"
              "{\"IDP\":[0,3,0,0,0,0,0,0,0,0]},{\"IDP\":[0,4,0,0,0,0,0,0,0,0]}]}");
    // Blank records take the place of the saved ones, so the hair found after loading can only
    // have come from the file.
    for (auto& r : CharacterInit::Personaje) r = std::make_shared<TCharacter>();
    SerilizeElements::LoadCharacter();
    for (int j = 0; j < 4; ++j) EXPECT_EQ(CharacterInit::Personaje[j]->IDP[1], j + 1);
}

TEST_F(SerilizeElementsTest, CharactersFileOfTwoRecordsReplacesOnlyTheFirstTwo) {
    folder->WriteAllText(Characters(), "{\"Poze\":[{\"IDP\":[0,8,0,0,0,0,0,0,0,0]},{\"IDP\":[0,0,9,0,0,0,0,0,0,0]}]}");
    // The file says nothing about girls 2 and 3; these marks show that loading leaves their
    // records alone instead of blanking them.
    CharacterInit::Personaje[2]->IDP[3] = 5;
    CharacterInit::Personaje[3]->IDP[4] = 6;
    SerilizeElements::LoadCharacter();
    EXPECT_EQ(CharacterInit::Personaje[0]->IDP, (Slots{0, 8}));
    EXPECT_EQ(CharacterInit::Personaje[1]->IDP, (Slots{0, 0, 9}));
    EXPECT_EQ(CharacterInit::Personaje[2]->IDP, (Slots{0, 0, 0, 5}));
    EXPECT_EQ(CharacterInit::Personaje[3]->IDP, (Slots{0, 0, 0, 0, 6}));
}

TEST_F(SerilizeElementsTest, BadCharactersFileLeavesTheRoster) {
    // Each text is refused for another reason: it is empty, a record has eleven slots instead of
    // ten, the top level is an array, or the only record is null.
    for (const std::string& text : {std::string(), std::string("{\"Poze\":[{\"IDP\":[1,2,3,4,5,6,7,8,9,10,11]}]}"),
                                   std::string("[1,2]"), std::string("{\"Poze\":[null]}")}) {
        folder->WriteAllText(Characters(), text);
        CharacterInit::Personaje[0]->IDP[1] = 4;
        SerilizeElements::LoadCharacter();
        EXPECT_EQ(CharacterInit::Personaje[0]->IDP, (Slots{0, 4})) << text;
    }
    folder->DeleteFile(Characters());
    SerilizeElements::LoadCharacter();
    EXPECT_EQ(CharacterInit::Personaje[0]->IDP, (Slots{0, 4}));
}

TEST_F(SerilizeElementsTest, DamagedCharactersFileRestoresWhatReadsAndIsKeptAsideBeforeTheNextSave) {
    struct Case {
        const char* what;
        std::string text;
        std::array<int32_t, 4> hairAfterLoad;  // hair of girls 0 to 3 after LoadCharacter
    };
    auto record = [](int hair) { return "{\"IDP\":[0," + std::to_string(hair) + ",0,0,0,0,0,0,0,0]}"; };
    // Hair 10 to 13 marks a girl whose record was not replaced. A bad record keeps its place, so
    // those after it still reach the right girl: with girl 1 null, the file gives 5 and 7 to girls
    // 0 and 2, girl 1 keeps 11, and girl 3, past the file's end, keeps 13. Text that isn't whole
    // JSON restores nobody, even if complete records come before the cut.
    const std::vector<Case> cases = {
        {"girl 2 has a word for an item", "{\"Poze\":[" + record(5) + "," + record(6) + ",{\"IDP\":[0,\"x\"]}," +
                                              record(8) + "]}", {5, 6, 12, 8}},
        {"girl 0 has eleven slots", "{\"Poze\":[{\"IDP\":[0,1,2,3,4,5,6,7,8,9,10]}," + record(6) + "]}",
         {10, 6, 12, 13}},
        {"girl 1 is null", "{\"Poze\":[" + record(5) + ",null," + record(7) + "]}", {5, 11, 7, 13}},
        {"the text is cut short", "{\"Poze\":[" + record(5) + "," + record(6), {10, 11, 12, 13}},
        {"the text is no JSON", "Poze: 5, 6, 7, 8", {10, 11, 12, 13}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        folder->WriteAllText(Characters(), c.text);
        for (int j = 0; j < 4; ++j) CharacterInit::Personaje[j]->IDP[1] = 10 + j;
        SerilizeElements::LoadCharacter();
        for (int j = 0; j < 4; ++j) EXPECT_EQ(CharacterInit::Personaje[j]->IDP[1], c.hairAfterLoad[j]) << "girl " << j;
        EXPECT_EQ(Text(Characters()), c.text) << "loading writes nothing";

        SerilizeElements::SaveCharacterS();

        AwaitSaves();
        EXPECT_EQ(Text(Characters() + ".damaged-1"), c.text) << "the old text is kept";
        const Serilizer saved = Parse(Text(Characters()));
        ASSERT_EQ(saved.Poze.size(), 4u);
        for (int j = 0; j < 4; ++j) EXPECT_EQ(saved.Poze[j]->IDP[1], c.hairAfterLoad[j]) << "girl " << j;
        // The file now holds what the first save wrote, so a second save must find it sound and
        // make no second copy.
        SerilizeElements::SaveCharacterS();
        AwaitSaves();
        EXPECT_EQ(Text(Characters() + ".damaged-2"), "<none>") << "a sound file is not set aside";
        TearDown();
    }
    SetUp();
}

TEST_F(SerilizeElementsTest, UnreadableCharactersFileIsMovedAsideAndTheNewOneReads) {
    const std::string old = "{\"Poze\":[{\"IDP\":[0,4,0,0,0,0,0,0,0,0]}]}";
    folder->WriteAllText(Characters(), old);
    folder->MakeUnreadable(Characters());
    CharacterInit::Personaje[0]->IDP[1] = 2;
    SerilizeElements::LoadCharacter();
    EXPECT_EQ(CharacterInit::Personaje[0]->IDP[1], 2) << "nothing could be read";
    SerilizeElements::SaveCharacterS();
    AwaitSaves();
    EXPECT_EQ(Text(Characters() + ".damaged-1"), old);
    // Reads through the folder, not through Text, to show that the new file is readable although
    // the old one at the same path was not. The first 30 characters reach just past the hair in
    // slot 1.
    EXPECT_EQ(folder->ReadAllText(Characters()).substr(0, 30), "{\"Poze\":[{\"IDP\":[0,2,0,0,0,0,0");
    SerilizeElements::LoadCharacter();
    EXPECT_EQ(CharacterInit::Personaje[0]->IDP[1], 2);
}

TEST_F(SerilizeElementsTest, WhenTheDamagedCharactersFileCannotBeMovedNothingIsWritten) {
    folder->WriteAllText(Characters(), "not json");
    folder->FailNextWrites(1);
    SerilizeElements::SaveCharacterS();
    AwaitSaves();
    EXPECT_EQ(Text(Characters()), "not json");
    // The old file is still the only one: neither a partial copy nor a new roster was left behind.
    EXPECT_EQ(folder->Files().size(), 1u);
}

TEST_F(SerilizeElementsTest, DamagedCopiesOfEachFileAreBoundedToTheNewestFive) {
    // Each round damages both files again over the sound text the round before saved, so each
    // makes one more copy per file. After seven rounds copies 1 and 2 are gone and 3 to 7 remain:
    // numbers go on rising and are not reused.
    for (int k = 1; k <= 7; ++k) {
        folder->WriteAllText(Album(), "damaged album " + std::to_string(k));
        folder->WriteAllText(Characters(), "damaged girls " + std::to_string(k));
        Store()->SaveDataAddElement();
        AwaitSaves();
        SerilizeElements::SaveCharacterS();
        AwaitSaves();
    }
    std::vector<std::string> copies;
    // The expected list relies on the folder listing its files in path order. substr(6) cuts off
    // "/data/".
    for (const auto& [path, text] : folder->Files())
        if (path.find(".damaged-") != std::string::npos) copies.push_back(path.substr(6) + "=" + text);
    EXPECT_EQ(copies, (std::vector<std::string>{
                          "Saves.json.damaged-3=damaged album 3", "Saves.json.damaged-4=damaged album 4",
                          "Saves.json.damaged-5=damaged album 5", "Saves.json.damaged-6=damaged album 6",
                          "Saves.json.damaged-7=damaged album 7", "SavesCharacter.json.damaged-3=damaged girls 3",
                          "SavesCharacter.json.damaged-4=damaged girls 4", "SavesCharacter.json.damaged-5=damaged girls 5",
                          "SavesCharacter.json.damaged-6=damaged girls 6",
                          "SavesCharacter.json.damaged-7=damaged girls 7"}));
}

TEST_F(SerilizeElementsTest, AnAlbumOverTheReadersLimitIsMovedAsideWhole) {
    // Three mebibytes of spaces inside an empty list are valid JSON, so only its size can make the
    // reader refuse this text.
    const std::string huge = "{\"Poze\":[" + std::string(3u << 20, ' ') + "]}";
    folder->WriteAllText(Album(), huge);
    EXPECT_FALSE(SerilizeElements::LoadData().has_value());
    CharacterInit::Personaje[0]->IDP[1] = 3;
    Store()->SaveDataAddElement();
    AwaitSaves();
    EXPECT_EQ(Text(Album() + ".damaged-1").size(), huge.size());
    EXPECT_EQ(Text(Album()), "{\"Poze\":[{\"IDP\":[0,3,0,0,0,0,0,0,0,0]}]}");
}

TEST_F(SerilizeElementsTest, DeleteElementRemovesOneLookOrWritesNothing) {
    struct Case {
        const char* what;
        std::string before;
        int id;
        std::string after;
    };
    // The id is an index from 0: with three looks, 3 is already out of range. Where before and
    // after are equal, the call must leave the file alone.
    const std::vector<Case> cases = {
        {"middle look", AlbumOf(3), 1,
         "{\"Poze\":[{\"IDP\":[0,1,0,0,0,0,0,0,0,0]},{\"IDP\":[0,3,0,0,0,0,0,0,0,0]}]}"},
        {"only look", AlbumOf(1), 0, "{\"Poze\":[]}"},
        {"index equal to the count", AlbumOf(3), 3, AlbumOf(3)},
        {"negative index", AlbumOf(2), -1, AlbumOf(2)},
        {"damaged album", "{\"Poze\":", 0, "{\"Poze\":"},
        {"empty file", "", 0, ""},
    };
    for (const auto& c : cases) {
        folder->WriteAllText(Album(), c.before);
        // Counted after the test's own write, so a difference later comes from DeleteElement. The
        // text alone couldn't show a rewrite with the same content.
        const int writes = folder->WriteCount();
        SerilizeElements::DeleteElement(c.id);
        AwaitSaves();
        EXPECT_EQ(Text(Album()), c.after) << c.what;
        if (c.before == c.after) {
            EXPECT_EQ(folder->WriteCount(), writes) << c.what;
        }
    }
}

TEST_F(SerilizeElementsTest, LoadDataAndSaveDataS) {
    EXPECT_FALSE(SerilizeElements::LoadData().has_value()) << "no file";
    folder->WriteAllText(Album(), "");
    EXPECT_FALSE(SerilizeElements::LoadData().has_value()) << "empty file";
    folder->WriteAllText(Album(), "{\"Poze\":[}");
    EXPECT_FALSE(SerilizeElements::LoadData().has_value()) << "damaged file";
    // An album without looks is a valid result, unlike the missing, empty and damaged files above,
    // which give no value at all.
    folder->WriteAllText(Album(), "{\"Poze\":[]}");
    auto empty = SerilizeElements::LoadData();
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->Poze.empty());

    Serilizer s;
    s.Poze.push_back(std::make_shared<TCharacter>());
    s.Poze.back()->IDP = {0, 1, 2, 3, 4, 5, 6, 7, 8, 1};
    SerilizeElements::SaveDataS(s);
    AwaitSaves();
    EXPECT_EQ(Text(Album()), "{\"Poze\":[{\"IDP\":[0,1,2,3,4,5,6,7,8,1]}]}");
    auto back = SerilizeElements::LoadData();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Poze.at(0)->IDP, s.Poze[0]->IDP);
}

TEST_F(SerilizeElementsTest, NothingIsSavedWithoutACurrentRecord) {
    CharacterInit::CC = 4;
    Store()->SaveDataAddElement();
    AwaitSaves();
    CharacterInit::CC = 0;
    // One missing record is enough to stop the whole roster from being written, though the other
    // three girls have theirs.
    CharacterInit::Personaje[1].reset();
    SerilizeElements::SaveCharacterS();
    AwaitSaves();
    EXPECT_EQ(folder->Files().size(), 0u);
}

// Ten good looks and one record the reader refuses, in each place a bad record can sit.
TEST_F(SerilizeElementsTest, OneBadAlbumRecordCostsOnlyItself) {
    auto look = [](int hair) { return "{\"IDP\":[0," + std::to_string(hair) + ",0,0,0,0,0,0,0,0]}"; };
    auto albumWith = [&](int badAt, const std::string& bad) {
        std::string s = "{\"Poze\":[";
        // hair only moves on for a good look, so the ten good ones wear 1 to 10 wherever the bad
        // record sits.
        for (int k = 0, hair = 1; k < 11; ++k) {
            if (k) s += ",";
            s += k == badAt ? bad : look(hair++);
        }
        return s + "]}";
    };
    const struct {
        const char* what;
        int at;
        std::string bad;
    } cases[] = {
        {"a word for an item, first", 0, "{\"IDP\":[0,\"x\"]}"},
        {"eleven slots, in the middle", 5, "{\"IDP\":[0,1,2,3,4,5,6,7,8,9,10]}"},
        {"null, last", 10, "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const std::string original = albumWith(c.at, c.bad);
        folder->WriteAllText(Album(), original);
        const std::optional<Serilizer> read = SerilizeElements::LoadData();
        ASSERT_TRUE(read.has_value());
        ASSERT_EQ(read->Poze.size(), 10u);
        for (int k = 0; k < 10; ++k) EXPECT_EQ(read->Poze[k]->IDP[1], k + 1);
        EXPECT_EQ(Text(Album()), original) << "reading writes nothing";

        CharacterInit::Personaje[0]->IDP[1] = 20;
        Store()->SaveDataAddElement();
        AwaitSaves();
        EXPECT_EQ(Text(Album() + ".damaged-1"), original) << "the original is kept aside";
        const Serilizer saved = Parse(Text(Album()));
        // The refused record doesn't count towards the limit of eleven: ten looks were read, so
        // the new one fits and the oldest, hair 1, is not dropped.
        ASSERT_EQ(saved.Poze.size(), 11u) << "ten looks and the new one";
        for (int k = 0; k < 10; ++k) EXPECT_EQ(saved.Poze[k]->IDP[1], k + 1);
        EXPECT_EQ(saved.Poze[10]->IDP[1], 20);
        TearDown();
    }
    SetUp();
}

TEST_F(SerilizeElementsTest, RewritingADamagedAlbumKeepsItAsideFirst) {
    const std::string original = "{\"Poze\":[{\"IDP\":[0,1,0,0,0,0,0,0,0,0]},null,{\"IDP\":[0,3,0,0,0,0,0,0,0,0]}]}";
    folder->WriteAllText(Album(), original);
    // The index counts the looks that could be read, not the places in the text: hair 1 is look 0
    // and hair 3 is look 1, with the null skipped. So hair 3 is the one removed.
    SerilizeElements::DeleteElement(1);
    AwaitSaves();
    EXPECT_EQ(Text(Album() + ".damaged-1"), original);
    EXPECT_EQ(Text(Album()), "{\"Poze\":[{\"IDP\":[0,1,0,0,0,0,0,0,0,0]}]}") << "look 1 of the two that read";
    // Puts the damaged text back over the file just rewritten, to check that SaveDataS sets it
    // aside as well, now under number 2.
    folder->WriteAllText(Album(), original);
    Serilizer one;
    one.Poze.push_back(std::make_shared<TCharacter>());
    ASSERT_TRUE(SerilizeElements::SaveDataS(one));
    AwaitSaves();
    EXPECT_EQ(Text(Album() + ".damaged-2"), original);
    EXPECT_EQ(Text(Album()), "{\"Poze\":[{\"IDP\":[0,0,0,0,0,0,0,0,0,0]}]}");
}

// Adds what is needed to watch the roster being written by itself: running frames, the length of
// the idle wait in frames, and the hair found in the file.
class RosterKept : public SerilizeElementsTest {
protected:
    void Frames(int n) {
        for (int k = 0; k < n; ++k) engine->Frame();
    }
    // Frames of the idle wait, rounded up.
    int IdleFrames() const {
        // The cast cuts off the fraction and the 1 makes up for it: a wait of 0.5 seconds at 60
        // frames a second, for instance, would give 31.
        return static_cast<int>(SerilizeElements::IdleSaveSeconds * engine->TargetFrameRate()) + 1;
    }
    // Gives -1 as long as there is no characters file, which no hair used in these tests equals.
    // at() throws if the file has too few records.
    int Hair(int girl) const {
        const std::string text = Text(Characters());
        if (text == "<none>") return -1;
        return rt::json::Deserialize<Serilizer>(text).Poze.at(static_cast<std::size_t>(girl))->IDP[1];
    }
};

TEST_F(RosterKept, AChangeIsWrittenOnceThePlayerHasBeenIdleAMoment) {
    folder->WriteAllText(Characters(), "{\"Poze\":[" + std::string("{\"IDP\":[0,1,0,0,0,0,0,0,0,0]},") +
                                           "{\"IDP\":[0,0,0,0,0,0,0,0,0,0]},{\"IDP\":[0,0,0,0,0,0,0,0,0,0]}," +
                                           "{\"IDP\":[0,0,0,0,0,0,0,0,0,0]}]}");
    SerilizeElements::LoadCharacter();
    Store();
    // Taken after the test's own write and the load, so that only writes by the store count from
    // here on.
    const int writes = folder->WriteCount();
    Frames(IdleFrames() * 3);
    AwaitSaves();
    EXPECT_EQ(folder->WriteCount(), writes) << "the roster as read is not written again";
    // Changes a few frames apart keep the wait going; the write follows the last one.
    for (int hair : {2, 3, 4}) {
        CharacterInit::Personaje[0]->IDP[1] = hair;
        // Half a wait after each change is too short for a write, but the three halves together
        // exceed a full wait. A timer that wasn't started again by each change would write during
        // the third round and fail the check for hair 1.
        Frames(IdleFrames() / 2);
        AwaitSaves();
        EXPECT_EQ(Hair(0), 1) << hair;
    }
    Frames(IdleFrames());
    AwaitSaves();
    EXPECT_EQ(Hair(0), 4);
    EXPECT_EQ(folder->WriteCount(), writes + 1);
    Frames(IdleFrames() * 2);
    AwaitSaves();
    EXPECT_EQ(folder->WriteCount(), writes + 1) << "written once";
}

TEST_F(RosterKept, LeavingTheScreenPausingAndQuittingWriteAChangeAtOnce) {
    const std::vector<std::pair<const char*, std::function<void(rt::Engine&, rt::GameObject&)>>> ways = {
        {"pause", [](rt::Engine& e, rt::GameObject&) {
             e.SetInputHook([](rt::InputState& input) {
                 input.pauseChanged = true;
                 input.paused = true;
             });
             e.Frame();
             e.SetInputHook(nullptr);
         }},
        {"quit", [](rt::Engine& e, rt::GameObject&) { e.NotifyQuit(); }},
        {"screen left", [](rt::Engine& e, rt::GameObject& o) {
             // The object is taken down in the frame that follows, so the write is expected from
             // that frame and not from the call itself.
             o.Destroy();
             e.Frame();
         }},
    };
    for (const auto& [what, leave] : ways) {
        SCOPED_TRACE(what);
        SetUp();
        SerilizeElements* store = Store();
        CharacterInit::Personaje[2]->IDP[1] = 7;
        // One frame lets the store run with the change in place, yet falls short of the idle wait,
        // so the write that follows is owed to the way of leaving.
        engine->Frame();
        leave(*engine, store->Object());
        AwaitSaves();
        EXPECT_EQ(Hair(2), 7);
        TearDown();
    }
    SetUp();
}

TEST_F(RosterKept, SaveGirlsShowsItsNoticeOnlyOnceTheFileIsDurable) {
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the write fails" : "the write lands");
        SetUp();
        SerilizeElements* store = Store();
        rt::GameObject* notice = engine->CreateObject("Notice");
        notice->SetActive(false);
        // When the event fires, it calls SetActive(true) on the notice, which was switched off
        // above, so its active state tells whether the event has fired.
        store->onGirlsSaved.Add({notice, "", "SetActive", rt::Value::Bool(true)});
        if (fails) folder->FailNextWrites(1);
        store->SaveCharacter();
        EXPECT_FALSE(notice->ActiveSelf()) << "not before the write is done";
        AwaitSaves();
        // AwaitSaves has delivered the result by now: a write that landed shows the notice, a
        // failed one must leave it hidden.
        EXPECT_EQ(notice->ActiveSelf(), !fails);
        if (fails) {
            // The failed write is tried again once the player has been idle.
            Frames(IdleFrames() + 2);
            AwaitSaves();
            // The failed write left no file, so finding one here, whatever it holds, proves the
            // second attempt.
            EXPECT_NE(Text(Characters()), "<none>");
        }
        TearDown();
    }
    SetUp();
}

}  // namespace
