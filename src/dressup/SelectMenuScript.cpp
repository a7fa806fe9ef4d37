/*
 * Keeps the lit tab and the item grid in step with one static category, which other code such as
 * the item preview reads. A tab tap goes through ChangeSelected, which unlights the old tab, moves
 * CurrentMenu, lights the new tab and then refreshes the grid.
 */
#include "dressup/SelectMenuScript.h"

#include "dressup/ElementeMenu.h"
#include "model/Slots.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

int SelectMenuScript::CurrentMenu = 1;

void SelectMenuScript::ResetStatics() { CurrentMenu = 1; }

void SelectMenuScript::OnFirstEnabled() {
    // The static outlives this component, so it may still hold the category of an earlier screen.
    // The tab sprites are not touched here and stay as the scene set them.
    CurrentMenu = 1;
    if (Chenar) ElementeMenu::UpdateButtons(Chenar.Get());
    // Every tab's two looks are decoded in the background: a tab change then only uploads them.
    std::vector<std::string> tabs;
    for (const std::string& name : NumeButoane) {
        tabs.push_back(name + TerminatieOn);
        tabs.push_back(name + TerminatieOff);
    }
    Object().GetEngine().GetResources().PredecodeLater(tabs);
}

void SelectMenuScript::ChangeSelected(int ID) {
    if (!Slot::IsCategory(ID)) {
        rt::Log::Info("tab " + std::to_string(ID) + " is not 1 to 8");
        return;
    }
    // The old tab must be unlit while CurrentMenu still names it. Tapping the current tab again
    // turns it off and on, so it ends lit.
    SetTab(CurrentMenu, TerminatieOff);
    CurrentMenu = ID;
    SetTab(CurrentMenu, TerminatieOn);
    if (Chenar && IdFunction == 1) ElementeMenu::UpdateButtons(Chenar.Get());
}

void SelectMenuScript::SetTab(int category, const std::string& suffix) {
    // Categories count from 1, children and names from 0: category 3 uses child 2 and
    // NumeButoane[2].
    const int index = category - 1;
    if (index < 0 || index >= static_cast<int>(NumeButoane.size())) {
        rt::Log::Info("no tab sprite name for category " + std::to_string(category));
        return;
    }
    rt::GameObject* tab = index < Object().ChildCount() ? Object().Child(index) : nullptr;
    rt::Image* image = tab ? tab->GetComponent<rt::Image>() : nullptr;
    if (!image) {
        rt::Log::Info("tab " + std::to_string(category) + " has no image");
        return;
    }
    image->SetSprite(Object().GetEngine().GetResources().LoadSprite(NumeButoane[static_cast<std::size_t>(index)] + suffix));
}

void RegisterSelectMenuScript() {
    rt::Registry::Global()
        .Register<SelectMenuScript>("SelectMenuScript")
        .Field("NumeButoane", &SelectMenuScript::NumeButoane)
        .Field("TerminatieOn", &SelectMenuScript::TerminatieOn)
        .Field("TerminatieOff", &SelectMenuScript::TerminatieOff)
        .Field("Chenar", &SelectMenuScript::Chenar)
        .Field("IdFunction", &SelectMenuScript::IdFunction)
        .Op("ChangeSelected", &SelectMenuScript::ChangeSelected);
}
