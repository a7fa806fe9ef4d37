// Wear this: a saved look goes back on the girl who wore it, as her own copy, saved with the roster.
#include <gtest/gtest.h>

#include "dressup/LookTools.h"
#include "dressup/SelectMenuScript.h"
#include "looks/LooksRig.h"
#include "looks/SerilizeElements.h"
#include "platform/ui/Image.h"

namespace rt::test {
namespace {

class WearThis : public LooksTest {
protected:
    std::string File(const std::string& name) const {
        auto files = folder.Files();
        auto it = files.find("/data/" + name);
        return it == files.end() ? "<none>" : it->second;
    }
    std::string Sprite(const std::string& path) const {
        GameObject* o = engine->Find(path);
        auto* image = o ? o->GetComponent<Image>() : nullptr;
        return image ? image->GetSprite().Path() : "<none>";
    }
    void Wear() {
        Viewer()->ShowAlbum();
        Frames(1);
        Button* wear = engine->Find("Canvas/AlbumPanel/Wear")->GetComponent<Button>();
        ASSERT_NE(wear, nullptr);
        wear->Click();
        // Waiting here means that File() and Album() read what the click wrote, not what was there
        // before it.
        AwaitSaves();
    }
};

TEST_F(WearThis, TheLookGoesOnHerGirlAsACopyTheRosterIsSavedAndTheScreenSwitchesToHer) {
    // The last number names the girl, 2, while girl 0 is current after booting, so wearing the
    // look must also switch girls. Index 1 is the hair: its 3 shows below as coafura3 of her
    // style, L3.
    const std::string album = "{\"Poze\":[{\"IDP\":[0,3,0,7,2,0,5,1,9,2]}]}";
    WriteAlbum(album);
    Boot("DressUp");
    AwaitSaves();
    ASSERT_EQ(CharacterInit::CC, 0);
    Wear();
    EXPECT_EQ(CharacterInit::CC, 2) << "a look of another girl switches to her";
    EXPECT_EQ(CharacterInit::Personaje[2]->IDP, (std::array<int32_t, 10>{0, 3, 0, 7, 2, 0, 5, 1, 9, 2}));
    // The whole roster of four is written, not just her record; the other three still hold their
    // zeros.
    EXPECT_EQ(File("SavesCharacter.json"),
              "{\"Poze\":[{\"IDP\":[0,0,0,0,0,0,0,0,0,0]},{\"IDP\":[0,0,0,0,0,0,0,0,0,0]},"
              "{\"IDP\":[0,3,0,7,2,0,5,1,9,2]},{\"IDP\":[0,0,0,0,0,0,0,0,0,0]}]}");
    EXPECT_FALSE(Panel()->ActiveSelf()) << "the album closes";
    EXPECT_EQ(Sprite("Canvas/Selector/Plate"), "Sprites/butoane&co/LydiaLS");
    EXPECT_EQ(Sprite("Canvas/Doll/Hair"), "Sprites/DRESSUP/L3-rock/E-L3-coafura3");
    EXPECT_EQ(Sprite("Canvas/Doll/Lower"), "Sprites/DRESSUP/L3-rock/E-L3-fusta2");

    // Her record is her own: changing her leaves the album's copy and the album file as they were.
    EXPECT_NE(CharacterInit::Personaje[2].get(), Viewer()->Seriz.Poze[0].get());
    // LoadCloths() changes the slot of the current menu, so the menu is set first. The look has 0
    // in that slot; a 4 in the album's copy would mean that both share one record.
    SelectMenuScript::CurrentMenu = Slot::Dress;
    engine->Find("Canvas/Doll")->GetComponent<LoadCharacterDressup>()->LoadCloths(4);
    EXPECT_EQ(Viewer()->Seriz.Poze[0]->IDP[Slot::Dress], 0);
    AwaitSaves();
    EXPECT_EQ(Album(), album) << "byte for byte";

    // Wearing it was one step: an undo takes her back to how she was before it.
    auto* tools = engine->Find("Canvas/LookTools")->GetComponent<LookTools>();
    // The first undo takes back the dress, the second the whole look, which leaves the zeros she
    // started with.
    tools->Undo();
    tools->Undo();
    EXPECT_EQ(CharacterInit::Personaje[2]->IDP, (std::array<int32_t, 10>{}));
}

TEST_F(WearThis, ALookOutsideTheRosterOrTheItemsIsWornAsFarAsItIsValidWithOneLogLine) {
    // Three numbers cannot be taken: 9999 at index 1, -3 at index 6 and girl 7 at index 9. Those
    // slots keep the current girl's 2, 8 and 1, while the valid 4 and 6 go in at indexes 3 and 7.
    WriteAlbum("{\"Poze\":[{\"IDP\":[0,9999,0,4,0,0,-3,6,0,7]}]}");
    Boot("DressUp");
    AwaitSaves();
    // Girl 1 and not 0, so that falling back on the current girl cannot be mistaken for falling
    // back on the first.
    CharacterInit::CC = 1;
    *CharacterInit::Personaje[1] = TCharacter{{0, 2, 0, 0, 0, 0, 8, 0, 0, 1}};
    Log::StartCapture();
    Wear();
    const auto lines = Log::StopCapture();
    EXPECT_EQ(LinesStarting(lines, "look 0 worn as far as it is valid; 3 of its slots left as they were"), 1);
    EXPECT_EQ(CharacterInit::CC, 1) << "a girl outside the roster: the current girl wears it";
    EXPECT_EQ(CharacterInit::Personaje[1]->IDP, (std::array<int32_t, 10>{0, 2, 0, 4, 0, 0, 8, 6, 0, 1}));
}

TEST_F(WearThis, AnEmptyAlbumWearsNothing) {
    Boot("DressUp");
    AwaitSaves();
    const auto before = CharacterInit::Personaje[0];
    Log::StartCapture();
    Viewer()->WearThis();
    EXPECT_EQ(LinesStarting(Log::StopCapture(), "no look on show to wear"), 1);
    EXPECT_EQ(CharacterInit::Personaje[0], before);
}

}  // namespace
}  // namespace rt::test
