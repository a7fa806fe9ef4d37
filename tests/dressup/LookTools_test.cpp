// Undo and redo over whole records, back to how she came in, and the surprise look within the wearing rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "dressup/CharacterSelect.h"
#include "dressup/DressupRig.h"
#include "dressup/LookTools.h"
#include "model/OutfitHistory.h"
#include "model/Wardrobe.h"
#include "model/WearingRules.h"
#include "platform/ui/Button.h"

namespace {

// Slots 1 to 8 as "hair dress top skirt trousers shoes bag necklace".
std::string Worn(const TCharacter& r) {
    std::string s;
    for (int k = Slot::FirstCategory; k <= Slot::LastCategory; ++k) {
        if (k > 1) s += " ";
        s += std::to_string(r.IDP[static_cast<std::size_t>(k)]);
    }
    return s;
}

// The members are public because the step table's lambdas reach them through a LookToolsTest
// reference, which C++ does not allow for protected members from inside a test's derived class.
// Engine() is there for the same reason: the engine itself is protected in the base.
class LookToolsTest : public DressupTest {
public:
    void SetUp() override {
        DressupTest::SetUp();
        doll = BuildDoll();
        rt::GameObject* o = engine->CreateObject("Tools", engine->Find("Canvas"));
        // The order of the names fixes the child indexes 0, 1 and 2 used below.
        for (const char* name : {"Undo", "Redo", "CameIn"}) engine->CreateObject(name, o)->AddComponent<rt::Button>();
        tools = o->AddComponent<LookTools>();
        tools->Doll = doll.view;
        tools->UndoButton = o->Child(0)->GetComponent<rt::Button>();
        tools->RedoButton = o->Child(1)->GetComponent<rt::Button>();
        tools->CameInButton = o->Child(2)->GetComponent<rt::Button>();
        // This frame starts LookTools with its doll and buttons already set.
        Frames(1);
    }
    // Chooses item id of category c, as a tap on the preview does.
    void Choose(int c, int id) {
        SelectMenuScript::CurrentMenu = c;
        doll.dressup->LoadCloths(id);
    }
    // Reads the current girl, so the answer changes with CharacterInit::CC even if nobody changed
    // clothes.
    std::string Now() const { return Worn(*CharacterInit::Personaje[static_cast<std::size_t>(CharacterInit::CC)]); }
    // A frame runs first so that the button can catch up with what was done since the last one.
    bool Can(rt::Button* b) { Frames(1); return b->Interactable(); }
    // One frame in which key goes down.
    void Press(rt::Key key) {
        // The hook is in place for a single frame and then emptied; left in place, the key would
        // go down again in each later frame and repeat the undo.
        engine->SetInputHook([key](rt::InputState& in) { in.keysDown.insert(key); });
        engine->Frame();
        engine->SetInputHook({});
    }
    rt::Engine& Engine() { return *engine; }

    Doll doll;
    LookTools* tools = nullptr;
};

TEST_F(LookToolsTest, UndoAndRedoWalkWholeRecordsSoTheWearingRulesComeBackWithThem) {
    struct Step {
        const char* what;
        std::function<void(LookToolsTest&)> run;
        const char* worn;  // after the step
        bool undo, redo;    // the buttons then
    };
    // The steps build on one another, so their order matters. After the reset is undone, four
    // steps remain behind her: top 2, shoes on, shoes off and hair 7. The five undos that follow
    // therefore also try one with nothing left.
    const std::vector<Step> steps = {
        {"nothing yet", [](LookToolsTest&) {}, "0 0 0 0 0 0 0 0", false, false},
        {"top 2", [](LookToolsTest& t) { t.Choose(Slot::Top, 2); }, "0 0 2 0 0 0 0 0", true, false},
        {"skirt 5", [](LookToolsTest& t) { t.Choose(Slot::Skirt, 5); }, "0 0 2 5 0 0 0 0", true, false},
        {"dress 3 clears both", [](LookToolsTest& t) { t.Choose(Slot::Dress, 3); }, "0 3 0 0 0 0 0 0", true, false},
        {"undo brings top and skirt back", [](LookToolsTest& t) { t.tools->Undo(); }, "0 0 2 5 0 0 0 0", true, true},
        {"redo puts the dress on again", [](LookToolsTest& t) { t.tools->Redo(); }, "0 3 0 0 0 0 0 0", true, false},
        {"undo twice", [](LookToolsTest& t) { t.tools->Undo(); t.tools->Undo(); }, "0 0 2 0 0 0 0 0", true, true},
        {"a new change drops the redo", [](LookToolsTest& t) { t.Choose(Slot::Shoes, 4); }, "0 0 2 0 0 4 0 0", true, false},
        {"the same item again takes it off", [](LookToolsTest& t) { t.Choose(Slot::Shoes, 4); }, "0 0 2 0 0 0 0 0", true, false},
        {"reset is a step", [](LookToolsTest& t) { t.Choose(Slot::Hair, 7); t.Engine().Find("Canvas")->AddComponent<CharacterSelect>()->CharacterReset(); },
         "0 0 0 0 0 0 0 0", true, false},
        {"undo the reset", [](LookToolsTest& t) { t.tools->Undo(); }, "7 0 2 0 0 0 0 0", true, true},
        {"undo to the start", [](LookToolsTest& t) { for (int k = 0; k < 5; ++k) t.tools->Undo(); }, "0 0 0 0 0 0 0 0", false, true},
        {"undo with nothing left changes nothing", [](LookToolsTest& t) { t.tools->Undo(); }, "0 0 0 0 0 0 0 0", false, true},
    };
    // Record and buttons are checked after each step, so a row that fails may have its cause in an
    // earlier one.
    for (const Step& s : steps) {
        s.run(*this);
        EXPECT_EQ(Now(), s.worn) << s.what;
        EXPECT_EQ(Can(tools->UndoButton.Get()), s.undo) << s.what;
        EXPECT_EQ(Can(tools->RedoButton.Get()), s.redo) << s.what;
    }
    // The view shows the record: after the last undo she is blank again.
    EXPECT_EQ(doll.LayerText(LoadCharacterDressup::LowerLayer).find(" off") != std::string::npos, true);
}

TEST_F(LookToolsTest, AnUndoPutsANewRecordInSoAHolderOfTheOldOneKeepsIt) {
    Choose(Slot::Dress, 3);
    // This copies the shared pointer, not the record. If Undo wrote into the existing object, the
    // held look would turn blank along with hers.
    const auto held = CharacterInit::Personaje[0];
    tools->Undo();
    EXPECT_NE(CharacterInit::Personaje[0], held);
    EXPECT_EQ(Worn(*held), "0 3 0 0 0 0 0 0");
    EXPECT_EQ(Now(), "0 0 0 0 0 0 0 0");
}

TEST_F(LookToolsTest, TheHistoryIsBoundedAndKeptPerGirl) {
    // Neighbouring ids differ, 12 being followed by 1, so no choice takes the hair off and all
    // sixty are separate steps.
    for (int k = 0; k < 60; ++k) Choose(Slot::Hair, k % 12 + 1);
    EXPECT_EQ(LookTools::History[0].UndoSteps(), OutfitHistory::Bound);
    int undone = 0;
    while (LookTools::History[0].CanUndo()) {
        tools->Undo();
        ++undone;
    }
    EXPECT_EQ(undone, 50);
    // Hair k % 12 + 1 for k = 0..59: fifty steps back from the last leaves the tenth choice (k = 9).
    EXPECT_EQ(Now(), "10 0 0 0 0 0 0 0");
    // The undone steps all move to the redo side, so the bound loses nothing there.
    EXPECT_EQ(LookTools::History[0].RedoSteps(), 50u);

    CharacterInit::CC = 2;
    // Only the current girl's number changed, so the buttons have to follow it without any call to
    // the tools.
    EXPECT_FALSE(Can(tools->UndoButton.Get())) << "girl 2 has her own, empty history";
    EXPECT_FALSE(Can(tools->RedoButton.Get()));
    Choose(Slot::Bag, 1);
    tools->Undo();
    EXPECT_EQ(Now(), "0 0 0 0 0 0 0 0");
    // The undo for girl 2 must not have touched girl 0's record.
    CharacterInit::CC = 0;
    EXPECT_EQ(Now(), "10 0 0 0 0 0 0 0") << "girl 0 is as her own history left her";
}

TEST_F(LookToolsTest, TheKeysUndoAndRedoUnlessAPanelCoversTheScreen) {
    Choose(Slot::Top, 2);
    Press(rt::Key::Undo);
    EXPECT_EQ(Now(), "0 0 0 0 0 0 0 0");
    Press(rt::Key::Redo);
    EXPECT_EQ(Now(), "0 0 2 0 0 0 0 0");

    rt::GameObject* panel = engine->CreateObject("Panel", engine->Find("Canvas"));
    // Set after the key tests above, so the same key that worked before is now ignored while the
    // panel is there.
    tools->Covers = {panel};
    Press(rt::Key::Undo);
    EXPECT_EQ(Now(), "0 0 2 0 0 0 0 0") << "the album or the settings are over the screen";
}

TEST_F(LookToolsTest, AsSheCameInRestoresTheOutfitOfTheOpeningAsOneStep) {
    *CharacterInit::Personaje[0] = TCharacter{{0, 4, 0, 1, 0, 0, 6, 0, 0, 0}};
    EXPECT_FALSE(Can(tools->CameInButton.Get())) << "she is as she came in";
    // The dress takes top 1 off, so the record is now hair 4, dress 9, shoes 6 and, after the next
    // line, necklace 2. Going back has to restore the top as well as remove the two new items.
    Choose(Slot::Dress, 9);
    Choose(Slot::Necklace, 2);
    EXPECT_TRUE(Can(tools->CameInButton.Get()));
    tools->AsSheCameIn();
    EXPECT_EQ(Now(), "4 0 1 0 0 6 0 0");
    EXPECT_FALSE(Can(tools->CameInButton.Get()));
    tools->Undo();
    EXPECT_EQ(Now(), "4 9 0 0 0 6 0 2") << "back to how she was before it";
    // Neither going back nor undoing it may alter the stored opening outfit.
    EXPECT_EQ(LookTools::CameIn[0]->IDP[Slot::Top], 1) << "how she came in stays for this visit";
}

TEST_F(LookToolsTest, ANewVisitOfTheScreenTakesHerAsSheIsThen) {
    Choose(Slot::Hair, 3);
    // Destroying the first tools and running a frame ends the visit. The doll and the records
    // stay, with hair 3 on.
    tools->Object().Destroy();
    Frames(1);
    rt::GameObject* o = engine->CreateObject("Tools2", engine->Find("Canvas"));
    // The second tools get a doll but no buttons, as this test calls the methods directly.
    auto* again = o->AddComponent<LookTools>();
    again->Doll = doll.view;
    Frames(1);
    Choose(Slot::Hair, 5);
    // Hair 3 is what she wore when these tools started, not the blank record from before the first
    // visit.
    again->AsSheCameIn();
    EXPECT_EQ(Now(), "3 0 0 0 0 0 0 0");
    again->Undo();
    EXPECT_EQ(Now(), "5 0 0 0 0 0 0 0");
    again->Undo();
    EXPECT_EQ(Now(), "3 0 0 0 0 0 0 0");
    // The third undo reverses a choice made under the destroyed tools, which works because the
    // history is class-wide.
    again->Undo();
    EXPECT_EQ(Now(), "0 0 0 0 0 0 0 0") << "the history of the game's run is kept across visits";
}

TEST(SurpriseLook, NoSeedBreaksAWearingRuleOrALockAndTheSameSeedGivesTheSameLook) {
    // A generator of its own with a fixed seed, so the starts and locks are the same in each run
    // and a failing seed can be repeated.
    rt::Random pick(99);
    std::set<std::string> looks;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        // A start that keeps the rules, and a random set of locks.
        TCharacter start;
        // Picks what covers the legs: 0 nothing, 1 a dress, 2 a skirt, 3 trousers. A top is drawn
        // only when it is not a dress, so the start keeps the rules before Surprise sees it.
        const int legs = pick.RangeInt(0, 3);
        for (int s : {Slot::Hair, Slot::Shoes, Slot::Bag, Slot::Necklace}) start.IDP[static_cast<std::size_t>(s)] = pick.RangeInt(0, 12);
        if (legs == 1) start.IDP[Slot::Dress] = pick.RangeInt(1, 12);
        if (legs == 2) start.IDP[Slot::Skirt] = pick.RangeInt(1, 12);
        if (legs == 3) start.IDP[Slot::Trousers] = pick.RangeInt(1, 12);
        if (legs != 1) start.IDP[Slot::Top] = pick.RangeInt(0, 12);
        start.IDP[Slot::Wearer] = 2;
        // Stops the test if the start itself breaks a rule, since the checks on the result would
        // then mean nothing.
        ASSERT_TRUE(WearingRules::Keeps(start));
        WearingRules::Locks locks{};
        for (int s = Slot::FirstCategory; s <= Slot::LastCategory; ++s) locks[static_cast<std::size_t>(s)] = pick.RangeInt(0, 3) == 0;

        // Two generators with one seed, so that both calls below see the same draws; sharing one
        // would give the second call later numbers.
        rt::Random a(seed), b(seed);
        const TCharacter look = WearingRules::Surprise(start, locks, a);
        EXPECT_EQ(look.IDP, WearingRules::Surprise(start, locks, b).IDP) << "seed " << seed;
        EXPECT_TRUE(WearingRules::Keeps(look)) << "seed " << seed << ": " << Worn(look);
        EXPECT_EQ(look.IDP[Slot::Wearer], 2);
        for (int s = Slot::FirstCategory; s <= Slot::LastCategory; ++s) {
            const auto i = static_cast<std::size_t>(s);
            const int v = look.IDP[i];
            if (locks[i]) {
                // A locked slot keeps its value even when that is 0, so a lock also holds a
                // category empty.
                EXPECT_EQ(v, start.IDP[i]) << "seed " << seed << " slot " << s << " is locked";
            }
            EXPECT_TRUE(v == 0 || Wardrobe::IsItem(v)) << "seed " << seed << " slot " << s << ": " << v;
        }
        // Unlocked hair, shoes, bag and necklace always get an item; so do the legs while one of the three may change.
        for (int s : {Slot::Hair, Slot::Shoes, Slot::Bag, Slot::Necklace})
            if (!locks[static_cast<std::size_t>(s)]) {
                EXPECT_NE(look.IDP[static_cast<std::size_t>(s)], 0) << "seed " << seed;
            }
        // A dress can be handed out if it is not locked and no locked top is worn, because the
        // dress would push that top off. With top 5 locked and skirt and trousers locked at 0, no
        // leg item is possible and the sum below may stay 0.
        const bool dressFree = !locks[Slot::Dress] && !(locks[Slot::Top] && start.IDP[Slot::Top] != 0);
        if (dressFree || !locks[Slot::Skirt] || !locks[Slot::Trousers]) {
            EXPECT_NE(look.IDP[Slot::Dress] + look.IDP[Slot::Skirt] + look.IDP[Slot::Trousers], 0) << "seed " << seed;
        }
        // Only seeds without a lock are collected, since a lock would carry part of the random
        // start into the look.
        if (!std::any_of(locks.begin(), locks.end(), [](bool l) { return l; })) looks.insert(Worn(look));
    }
    EXPECT_GT(looks.size(), 100u) << "surprise looks differ from seed to seed";
}

TEST(SurpriseLook, ALockedTopKeepsTheDressOffAndALockedDressKeepsTheTopOff) {
    WearingRules::Locks top{};
    top[Slot::Top] = true;
    WearingRules::Locks dress{};
    dress[Slot::Dress] = true;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        rt::Random r(seed);
        // The start wears only top 5, so an unlocked dress would be possible if the lock did not
        // rule it out. The bottom half is not checked here.
        const TCharacter withTop = WearingRules::Surprise(TCharacter{{0, 0, 0, 5, 0, 0, 0, 0, 0, 0}}, top, r);
        EXPECT_EQ(withTop.IDP[Slot::Top], 5);
        EXPECT_EQ(withTop.IDP[Slot::Dress], 0);
        const TCharacter withDress = WearingRules::Surprise(TCharacter{{0, 0, 8, 0, 0, 0, 0, 0, 0, 0}}, dress, r);
        EXPECT_EQ(withDress.IDP[Slot::Dress], 8);
        // With dress 8 fixed, the three slots it excludes have to stay empty although none of them
        // is locked. All are 0 or positive, so a zero sum means three zeros.
        EXPECT_EQ(withDress.IDP[Slot::Top] + withDress.IDP[Slot::Skirt] + withDress.IDP[Slot::Trousers], 0);
    }
}

TEST_F(LookToolsTest, SurpriseLookDressesTheCurrentGirlFromTheSharedGeneratorAsOneStep) {
    CharacterInit::CC = 1;
    LookTools::Locked[Slot::Hair] = true;
    // Written straight into the record, so the history has no step for it and the undo below
    // returns to hair 4 rather than to nothing.
    CharacterInit::Personaje[1]->IDP[Slot::Hair] = 4;
    tools->SurpriseLook();
    const std::string first = Now();
    // The first two characters are the hair id and the space after it.
    EXPECT_EQ(first.substr(0, 2), "4 ") << "hair is locked";
    EXPECT_TRUE(WearingRules::Keeps(*CharacterInit::Personaje[1]));
    // Bare feet would show E-L1-pantofi0, so the classy folder in the path proves both that she
    // got shoes and that the view was redrawn.
    EXPECT_NE(doll.LayerText(LoadCharacterDressup::ShoesLayer).find("L2-classy/E-L2-pantofi"), std::string::npos)
        << doll.LayerText(LoadCharacterDressup::ShoesLayer);
    tools->Undo();
    EXPECT_EQ(Now(), "4 0 0 0 0 0 0 0");

    // The same seed repeats the run's draws: a restarted engine dresses her the same.
    Restart();
    // Restart left doll and tools dangling, so SetUp has to build them again on a new engine. The
    // resets also cleared the girl, the lock and the hair, which are set once more below before
    // the draw.
    SetUp();
    CharacterInit::CC = 1;
    LookTools::Locked[Slot::Hair] = true;
    CharacterInit::Personaje[1]->IDP[Slot::Hair] = 4;
    tools->SurpriseLook();
    EXPECT_EQ(Now(), first);
}

TEST_F(LookToolsTest, ToggleLockFlipsTheCategoryAndShowsItOnItsLock) {
    rt::GameObject* lock = engine->CreateObject("Lock3", engine->Find("Canvas"));
    auto* image = lock->AddComponent<rt::Image>();
    // One entry per category, with category c at index c - 1: the top is slot 3 and so uses index
    // 2. The other seven handles stay empty.
    tools->Locks = std::vector<rt::Handle<rt::GameObject>>(8);
    tools->Locks[2] = lock;
    tools->LockOn = engine->GetResources().LoadSprite("Sprites/UI/lock-on");
    tools->LockOff = engine->GetResources().LoadSprite("Sprites/UI/lock-off");
    tools->ToggleLock(Slot::Top);
    EXPECT_TRUE(LookTools::Locked[Slot::Top]);
    EXPECT_EQ(image->GetSprite().Path(), "Sprites/UI/lock-on");
    tools->ToggleLock(Slot::Top);
    EXPECT_FALSE(LookTools::Locked[Slot::Top]);
    EXPECT_EQ(image->GetSprite().Path(), "Sprites/UI/lock-off");
    // Eight entries serve slots 1 to 8, so 9 and 0 would index past the end and before the start;
    // both calls have to be ignored.
    tools->ToggleLock(9);
    tools->ToggleLock(0);
    EXPECT_TRUE(std::none_of(LookTools::Locked.begin(), LookTools::Locked.end(), [](bool l) { return l; }))
        << "slots 0 and 9 are no category";
}

TEST(WearOver, AnInvalidSlotStaysAsItWasAndTheRestKeepsTheRules) {
    // Here was is the outfit she has on, look the one laid over it, left the number of slots that
    // could not be taken over, and wearer the value expected in slot 9.
    struct Case {
        TCharacter was, look;
        const char* worn;
        int left, wearer;
    };
    // In the third row 9999 and -1 are no items, so hair 1 and bare feet stay and left is 2. The
    // look's 0 for the skirt is valid and takes skirt 3 off. In the second row the wearer 7 is
    // invalid, so it stays 1 and counts as one slot left.
    const std::vector<Case> cases = {
        {{{0, 1, 0, 2, 3, 0, 0, 0, 0, 1}}, {{0, 5, 6, 0, 0, 0, 7, 8, 9, 3}}, "5 6 0 0 0 7 8 9", 0, 3},
        {{{0, 1, 0, 2, 3, 0, 0, 0, 0, 1}}, {{0, 5, 6, 0, 0, 0, 7, 8, 9, 7}}, "5 6 0 0 0 7 8 9", 1, 1},
        {{{0, 1, 0, 2, 3, 0, 0, 0, 0, 1}}, {{0, 9999, 0, 4, 0, 0, -1, 0, 0, 2}}, "1 0 4 0 0 0 0 0", 2, 2},
        // Her dress stays (the look's is no item), and the look's top takes it off.
        {{{0, 2, 7, 0, 0, 0, 0, 0, 0, 0}}, {{0, 3, 13, 4, 0, 0, 0, 0, 0, 0}}, "3 0 4 0 0 0 0 0", 1, 0},
        // Her top stays where the look's is no item, and the look's dress takes it off.
        {{{0, 2, 0, 5, 1, 0, 0, 0, 0, 0}}, {{0, 3, 6, 99, 0, 0, 0, 0, 0, 0}}, "3 6 0 0 0 0 0 0", 1, 0},
    };
    for (const Case& c : cases) {
        TCharacter r = c.was;
        // WearOver changes the record it is given, so it works on a copy and the table stays as
        // written.
        EXPECT_EQ(WearingRules::WearOver(r, c.look), c.left) << c.worn;
        EXPECT_EQ(Worn(r), c.worn);
        EXPECT_EQ(r.IDP[Slot::Wearer], c.wearer) << c.worn;
        // Mixing kept and new items could pair a dress with a top, as the last two rows attempt,
        // so the rules are checked on the result.
        EXPECT_TRUE(WearingRules::Keeps(r)) << c.worn;
    }
}

}  // namespace
