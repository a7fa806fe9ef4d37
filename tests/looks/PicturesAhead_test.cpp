// What the dress-up screen is about to show is asked for ahead, so that the frame that shows it only
// uploads: the girls a step away on the selector, and the album's looks as it opens and pages.
#include <gtest/gtest.h>

#include "looks/LooksRig.h"
#include "platform/core/HeadlessBackend.h"
#include "platform/ui/Button.h"

namespace rt::test {
namespace {

class PicturesAhead : public LooksTest {
protected:
    FileResources& Files() { return static_cast<FileResources&>(engine->GetResources()); }
    // Runs what, then the frames after it; every sprite loaded meanwhile for the first time must have been
    // hinted before.
    template <class What>
    void ExpectOnlyHinted(const std::string& step, What what) {
        const std::size_t before = Files().FirstLoads().size();
        what();
        Frames(2);
        const auto& loads = Files().FirstLoads();
        for (std::size_t i = before; i < loads.size(); ++i)
            EXPECT_TRUE(Files().WasHinted(loads[i])) << step << " loaded " << loads[i] << " unasked";
        EXPECT_GT(loads.size(), before) << step << " showed nothing new: the case tests nothing";
    }
    void Tap(const std::string& path) {
        GameObject* o = engine->Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<Button>()->Click();
    }
};

TEST_F(PicturesAhead, SteppingToAGirlShowsOnlyWhatWasHintedAsTheLastOneShowed) {
    // Her saved clothes, read as the screen opens, are what the next girl wears when stepped to.
    folder.WriteAllText("/data/SavesCharacter.json",
                        "{\"Poze\":[{\"IDP\":[0,0,0,0,0,0,0,0,0,0]},{\"IDP\":[0,3,2,0,0,0,5,1,4,1]},"
                        "{\"IDP\":[0,0,0,0,0,0,0,0,0,2]},{\"IDP\":[0,7,0,0,4,0,0,0,0,3]}]}");
    Boot("DressUp");
    Frames(2);
    ExpectOnlyHinted("next girl", [&] { Tap("Canvas/Selector/NextGirl"); });
    ExpectOnlyHinted("next girl again", [&] { Tap("Canvas/Selector/NextGirl"); });
    // Back past the first girl to the last one: the step round the end.
    Tap("Canvas/Selector/PrevGirl");
    Tap("Canvas/Selector/PrevGirl");
    Frames(2);
    ExpectOnlyHinted("previous girl round the end", [&] { Tap("Canvas/Selector/PrevGirl"); });
}

TEST_F(PicturesAhead, PuttingOnAPickedItemShowsWhatWasHintedAsItsPreviewPlayed) {
    Boot("DressUp");
    Frames(2);
    // The hair shows in the cloud's portrait too; a dress only on the girl.
    for (const int tab : {1, 2}) {
        Tap("Canvas/Tabs/Tab" + std::to_string(tab));
        Tap("Canvas/ItemMenu/Strip/Item3");
        Frames(8);
        ExpectOnlyHinted("tab " + std::to_string(tab) + "'s item put on", [&] { Tap("Canvas/Preview"); });
    }
}

TEST_F(PicturesAhead, TheAlbumOpensAndPagesOnLooksWhosePicturesWereHinted) {
    WriteAlbum(AlbumOf(4));
    Boot("DressUp");
    Frames(2);
    ExpectOnlyHinted("opening the album", [&] { Viewer()->ShowAlbum(); });
    ExpectOnlyHinted("the next look", [&] { Viewer()->NextElement(); });
    ExpectOnlyHinted("the one after", [&] { Viewer()->NextElement(); });
    ExpectOnlyHinted("back round the end", [&] {
        Viewer()->PrevElement();
        Viewer()->PrevElement();
        Viewer()->PrevElement();
    });
}

}  // namespace
}  // namespace rt::test
