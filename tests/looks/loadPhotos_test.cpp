// The album viewer in the shipped dress-up scene: paging, the delete index rule, and nothing saved ever lost.
#include <gtest/gtest.h>

#include "looks/LoadRevista.h"
#include "looks/SerilizeElements.h"
#include "looks/LooksRig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/core/JsonRecords.h"

namespace rt::test {
namespace {

// The tests tell looks apart by hair: AlbumOf() gives the look at index k hair k + 1, so the hair
// number still names a look after a delete has moved the indexes.
class AlbumViewer : public LooksTest {
protected:
    // Takes the index a look had in AlbumOf(), not its present place. HairOf(2) is
    // ".../L3-rock/E-L3-coafura3"; from index 4 on the styles start over, so HairOf(4) is coafura5
    // in L1-school.
    std::string HairOf(int look) const {
        static const char* styles[] = {"L1-school", "L2-classy", "L3-rock", "L4-retro"};
        const std::string s = styles[look % 4];
        return "Sprites/DRESSUP/" + s + "/E-" + s.substr(0, 2) + "-coafura" + std::to_string(look + 1);
    }
    bool Interactable(const std::string& path) const {
        auto* b = engine->Find(path)->GetComponent<Button>();
        return b && b->Interactable();
    }
    // The cover's groups of lines that show: the one of the background in use.
    std::vector<std::string> ShownLines() const {
        // Collects every group that is active instead of stopping at the first, so two groups
        // showing at once fail the comparison. Children without the "revista-" prefix, such as the
        // girl, are passed over.
        std::vector<std::string> shown;
        for (const auto& child : engine->Find("Canvas/AlbumPanel/Cover")->Children())
            if (child->Name().rfind("revista-", 0) == 0 && child->ActiveSelf()) shown.push_back(child->Name());
        return shown;
    }
    void Open() {
        Viewer()->ShowAlbum();
        Frames(1);
    }
    // Opens the album and pages with the next button until look index shows.
    void OpenAt(int index) {
        // Opening puts the newest look on show and each step goes one index down: in an album of
        // eleven, index 3 is seven steps from 10. The index must exist in the album, or the loop
        // does not end.
        Open();
        while (loadPhotos::CurrentPhoto != index) Viewer()->NextElement();
    }
};

TEST_F(AlbumViewer, OpensOnTheNewestLookOnTheCoverOfItsStyleAndPagesBothWaysWithWrap) {
    WriteAlbum(AlbumOf(3));
    Boot("DressUp");
    // The newest look is already chosen when the scene has booted, before the panel is opened.
    EXPECT_EQ(loadPhotos::CurrentPhoto, 2);
    EXPECT_TRUE(Interactable("Canvas/RevisteBut"));
    // Starts after booting, so that only the drawings from opening and paging are counted below.
    Log::StartCapture();
    Open();
    ASSERT_TRUE(Panel()->ActiveSelf());
    EXPECT_EQ(CoverHair(), HairOf(2));
    EXPECT_EQ(engine->Find("Canvas/AlbumPanel/Cover")->GetComponent<Image>()->GetSprite().Path(),
              "Sprites/Revista/revista-rock");
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"revista-rock"}));
    EXPECT_EQ(engine->Find("Canvas/AlbumPanel/Cover/revista-rock/Line4")->GetComponent<Text>()->TextId(), "cover.rock.4");
    EXPECT_EQ(engine->Find("Canvas/AlbumPanel/Cover/Girl/Body")->GetComponent<Image>()->GetSprite().Path(),
              "Sprites/DRESSUP/L3-rock/body");
    std::vector<int> shown;
    for (int k = 0; k < 3; ++k) {
        Viewer()->NextElement();
        shown.push_back(loadPhotos::CurrentPhoto);
        EXPECT_EQ(CoverHair(), HairOf(loadPhotos::CurrentPhoto));
        static const char* lines[] = {"revista-school", "revista-classy", "revista-rock"};
        EXPECT_EQ(ShownLines(), (std::vector<std::string>{lines[loadPhotos::CurrentPhoto]}));
    }
    // Next goes towards older looks: from 2 to 1 and 0, then round to 2. Prev goes the other way,
    // so from 2 it wraps to 0.
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 2}));
    Viewer()->PrevElement();
    EXPECT_EQ(loadPhotos::CurrentPhoto, 0);
    std::vector<std::string> numbers;
    // Keeps the lines made of nothing but digits and minus signs, which are the index lines. Five
    // are expected: 2 on opening, 1, 0 and 2 for the three Next steps, and 0 for Prev.
    for (const auto& e : Log::StopCapture())
        if (!e.line.empty() && e.line.find_first_not_of("-0123456789") == std::string::npos) numbers.push_back(e.line);
    EXPECT_EQ(numbers, (std::vector<std::string>{"2", "1", "0", "2", "0"})) << "one line with the index per drawing";
    EXPECT_TRUE(Interactable("Canvas/AlbumPanel/Next"));
}

TEST_F(AlbumViewer, OneLookDisablesPaging) {
    WriteAlbum(AlbumOf(1));
    Boot("DressUp");
    Open();
    EXPECT_FALSE(Interactable("Canvas/AlbumPanel/Next"));
    EXPECT_FALSE(Interactable("Canvas/AlbumPanel/Prev"));
}

TEST_F(AlbumViewer, NoFileDisablesTheButtonAndDrawsNothing) {
    Boot("DressUp");
    EXPECT_FALSE(Interactable("Canvas/RevisteBut"));
    // -1 stands for no look on show, since 0 would already be the index of a first look.
    EXPECT_EQ(loadPhotos::CurrentPhoto, -1);
    Log::StartCapture();
    Viewer()->DeserielizeElements();
    EXPECT_TRUE(Log::StopCapture().empty()) << "an empty album draws and logs nothing";
}

TEST_F(AlbumViewer, DeleteShowsTheLookTheIndexRuleNames) {
    // After a delete the same index stays on show if it still exists, otherwise the last one does.
    // Deleting index 1 of five removes hair 2 and index 1 now shows hair 3; deleting index 4
    // leaves four looks, so index 3 shows.
    struct Case {
        int looks, showing, showsAfter;
        const char* left;  // hair numbers of the looks that stay
    } cases[] = {
        {5, 1, 1, "1 3 4 5"},  // the look that slid into its place
        {5, 4, 3, "1 2 3 4"},  // the newest: the new newest
        {5, 3, 3, "1 2 3 5"},
        {5, 0, 0, "2 3 4 5"},  // the oldest: the new oldest
        {2, 0, 0, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.looks) + " looks, deleting " + std::to_string(c.showing));
        WriteAlbum(AlbumOf(c.looks));
        Boot("DressUp");
        OpenAt(c.showing);
        Viewer()->CallDelete();
        AwaitSaves();
        EXPECT_EQ(loadPhotos::CurrentPhoto, c.showsAfter);
        const Serilizer left = rt::json::Deserialize<Serilizer>(Album());
        std::string hairs;
        for (const auto& p : left.Poze) hairs += (hairs.empty() ? "" : " ") + std::to_string(p->IDP[1]);
        EXPECT_EQ(hairs, c.left);
        // Hair minus one gives back the index the look had in AlbumOf(), which also fixes its
        // style. In the first case hair 3 is at index 1 now, but its cover is still that of
        // HairOf(2).
        EXPECT_EQ(CoverHair(), HairOf(left.Poze[static_cast<std::size_t>(c.showsAfter)]->IDP[1] - 1));
        EXPECT_TRUE(Panel()->ActiveSelf());
        // Each case needs a freshly booted scene, so the fixture is taken down and set up by hand.
        // SetUp() comes last because the framework runs its own TearDown() after the final case.
        TearDown();
        folder.DeleteFile("/data/Saves.json");
        SetUp();
    }
}

TEST_F(AlbumViewer, DeletingTheLastLookLeavesTheEmptyAlbumAndClosesThePanel) {
    WriteAlbum(AlbumOf(1));
    Boot("DressUp");
    Open();
    Viewer()->CallDelete();
    AwaitSaves();
    // The file stays, with an empty list in it; it is not removed.
    EXPECT_EQ(Album(), "{\"Poze\":[]}");
    EXPECT_FALSE(Panel()->ActiveSelf());
    EXPECT_FALSE(Interactable("Canvas/RevisteBut"));
}

TEST_F(AlbumViewer, ALookSavedWhileTheSceneIsOpenSurvivesADelete) {
    WriteAlbum(AlbumOf(3));
    Boot("DressUp");
    CharacterInit::CC = 1;
    // The last number is set to 0 here, yet the saved look ends in 1: saving writes the current
    // girl's index there.
    CharacterInit::Personaje[1]->IDP = {0, 9, 0, 0, 0, 0, 0, 0, 0, 0};
    engine->Find("Canvas/Roster")->GetComponent<SerilizeElements>()->SaveDataAddElement();
    Open();
    EXPECT_EQ(loadPhotos::CurrentPhoto, 3) << "the album opens on the look just saved";
    // One step from the new look at index 3 leads to index 2, so hair 3 is deleted and hair 9 must
    // stay.
    Viewer()->NextElement();
    Viewer()->CallDelete();
    AwaitSaves();
    EXPECT_EQ(Album(), "{\"Poze\":[{\"IDP\":[0,1,0,0,0,0,0,0,0,0]},{\"IDP\":[0,2,0,0,0,0,0,0,0,1]},"
                       "{\"IDP\":[0,9,0,0,0,0,0,0,0,1]}]}");
}

TEST_F(AlbumViewer, SavesMadeWhileThePanelShowsALookAreKeptAndTheRightLookGoes) {
    // Eleven looks, the fourth on show; two saves from elsewhere drop the two oldest and append two.
    WriteAlbum(AlbumOf(11));
    Boot("DressUp");
    OpenAt(3);
    Serilizer later = rt::json::Deserialize<Serilizer>(AlbumOf(11));
    later.Poze.erase(later.Poze.begin(), later.Poze.begin() + 2);
    for (int h : {20, 21}) {
        auto p = std::make_shared<TCharacter>();
        p->IDP[1] = h;
        later.Poze.push_back(p);
    }
    // The file now starts with hair 3, so the look on show, hair 4, has moved from index 3 to
    // index 1. Deleting by the viewer's index would take hair 6; the look itself has to be found
    // in the file.
    WriteAlbum(rt::json::Serialize(later));
    Viewer()->CallDelete();
    AwaitSaves();
    const Serilizer left = rt::json::Deserialize<Serilizer>(Album());
    std::string hairs;
    for (const auto& p : left.Poze) hairs += std::to_string(p->IDP[1]) + " ";
    EXPECT_EQ(hairs, "3 5 6 7 8 9 10 11 20 21 ") << "look 4 (hair 4) went, both new looks stayed";
}

TEST_F(AlbumViewer, AFailedWriteLeavesTheLookOnShowAndTheFileAsTheyWere) {
    WriteAlbum(AlbumOf(3));
    Boot("DressUp");
    OpenAt(1);
    // Only the delete's own write fails, so the viewer may change what it shows only after it
    // knows how the write went.
    folder.FailNextWrites(1);
    Viewer()->CallDelete();
    AwaitSaves();
    EXPECT_EQ(Album(), AlbumOf(3));
    EXPECT_EQ(loadPhotos::CurrentPhoto, 1);
    EXPECT_EQ(CoverHair(), HairOf(1));
    EXPECT_TRUE(Panel()->ActiveSelf());
    // The last look too: the panel stays open on it.
    WriteAlbum(AlbumOf(1));
    Open();
    folder.FailNextWrites(1);
    Viewer()->CallDelete();
    AwaitSaves();
    // A delete that succeeds here would leave an empty list, close the panel and disable the
    // button; after a failed write none of the three may happen.
    EXPECT_EQ(Album(), AlbumOf(1));
    EXPECT_TRUE(Panel()->ActiveSelf());
    EXPECT_TRUE(Interactable("Canvas/RevisteBut"));
}

TEST_F(AlbumViewer, ADamagedAlbumDeletesNothing) {
    WriteAlbum(AlbumOf(2));
    Boot("DressUp");
    Open();
    // The file is cut short after the viewer has read two good looks. Writing the viewer's own
    // list back would hide the damage, so the delete has to read the file and stop there.
    WriteAlbum("{\"Poze\":[{\"IDP\":[0,1");
    Viewer()->CallDelete();
    AwaitSaves();
    EXPECT_EQ(Album(), "{\"Poze\":[{\"IDP\":[0,1") << "nothing written over a file that does not read";
}

TEST_F(AlbumViewer, ADeleteInTheFrameOfASaveKeepsTheLookStillBeingWritten) {
    WriteAlbum(AlbumOf(3));
    Boot("DressUp");
    OpenAt(1);
    CharacterInit::CC = 2;
    CharacterInit::Personaje[2]->IDP = {0, 9, 0, 0, 0, 0, 0, 0, 0, 0};
    engine->Find("Canvas/Roster")->GetComponent<SerilizeElements>()->SaveDataAddElement();
    // The save is queued but not yet in the file. A delete that went by the file alone would write
    // a list without hair 9 and lose it.
    ASSERT_EQ(folder.PendingWrites(), 1u);
    Viewer()->CallDelete();
    EXPECT_EQ(Album(), AlbumOf(3)) << "neither is written yet";
    AwaitSaves();
    // Both changes are in the result: hair 2 at index 1 is gone and hair 9 is appended with girl
    // 2.
    EXPECT_EQ(Album(), "{\"Poze\":[{\"IDP\":[0,1,0,0,0,0,0,0,0,0]},{\"IDP\":[0,3,0,0,0,0,0,0,0,2]},"
                       "{\"IDP\":[0,9,0,0,0,0,0,0,0,2]}]}");
    EXPECT_EQ(CoverHair(), "Sprites/DRESSUP/L3-rock/E-L3-coafura3") << "the look that slid into its place";
}

}  // namespace
}  // namespace rt::test
