/*
 * Turns the current girl and the current category into item picture paths and puts those pictures
 * on the grid's buttons. UpdateButtons reads both indices from shared state, so they must be set
 * before it is called, while TabPictures takes them as arguments and touches no button. Both rely
 * on ButtonPath for range checks.
 */
#include "dressup/ElementeMenu.h"

#include "dressup/CharacterInit.h"
#include "model/Wardrobe.h"
#include "dressup/SelectMenuScript.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"

const std::array<std::string, Wardrobe::StyleCount> ElementeMenu::NumeStyle =
    Wardrobe::Column(&Wardrobe::Style::buttonFolder);
const std::array<std::string, Wardrobe::CategoryCount> ElementeMenu::NumeButoane =
    Wardrobe::Strings(Wardrobe::CategoryWords);

std::string ElementeMenu::ButtonPath(const std::array<std::string, Wardrobe::StyleCount>& styles,
                                     const std::array<std::string, Wardrobe::CategoryCount>& words,
                                     int style, int category, int n) {
    // Styles count from 0 but categories from 1, hence the - 1 in the lookup below. The item
    // number n is not checked here.
    if (style < 0 || style >= static_cast<int>(styles.size()) || category < 1 ||
        category > static_cast<int>(words.size()))
        return "";
    return Wardrobe::ButtonPath(styles[static_cast<std::size_t>(style)], words[static_cast<std::size_t>(category - 1)],
                                n);
}

void ElementeMenu::UpdateButtons(rt::GameObject* objectRef) {
    if (!objectRef) {
        rt::Log::Info("no item grid to update");
        return;
    }
    const int style = CharacterInit::CC;
    const int category = SelectMenuScript::CurrentMenu;
    // Only emptiness matters: the range check ignores the item number, so 0 serves to test both
    // indices before any button changes.
    if (ButtonPath(NumeStyle, NumeButoane, style, category, 0).empty()) {
        rt::Log::Info("no item pictures for character " + std::to_string(style) + " in category " +
                      std::to_string(category));
        return;
    }
    rt::Resources& resources = objectRef->GetEngine().GetResources();
    for (int j = 0; j < objectRef->ChildCount(); ++j) {
        rt::Image* image = objectRef->Child(j)->GetComponent<rt::Image>();
        // A child without an image is skipped but still uses up its number, so the buttons after
        // it keep their items.
        if (!image) {
            rt::Log::Info("item button " + std::to_string(j) + " has no image");
            continue;
        }
        image->SetSprite(resources.LoadSprite(ButtonPath(NumeStyle, NumeButoane, style, category, j + 1)));
    }
    // The neighbouring tabs' pictures are decoded in the background, so that their tab change only uploads.
    std::vector<std::string> ahead;
    const int categories = static_cast<int>(NumeButoane.size());
    // With eight categories, tab 1 gives 2 and 8, and tab 8 gives 1 and 7. The shift by one is
    // needed because categories start at 1.
    for (const int next : {category % categories + 1, (category + categories - 2) % categories + 1})
        for (int j = 0; j < objectRef->ChildCount(); ++j)
            ahead.push_back(ButtonPath(NumeStyle, NumeButoane, style, next, j + 1));
    resources.PredecodeLater(ahead);
}

std::vector<std::string> ElementeMenu::TabPictures(int style, int category) {
    std::vector<std::string> paths;
    for (int n = 1; n <= Wardrobe::ItemCount; ++n) {
        std::string p = ButtonPath(NumeStyle, NumeButoane, style, category, n);
        // An index out of range makes every path empty, so the list ends up empty as well.
        if (!p.empty()) paths.push_back(std::move(p));
    }
    return paths;
}
