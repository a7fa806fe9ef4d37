// The album viewer on the album button "RevisteBut": pages the saved looks on the magazine cover and
// deletes the look on show.
#pragma once

#include <optional>
#include <string>

#include "model/TCharacter.h"
#include "looks/Serilizer.h"
#include "platform/ui/Button.h"
#include "platform/core/Component.h"
#include "platform/core/EventBindings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

class loadPhotos : public rt::Component {
public:
    // The viewer's copy of the album, oldest first.
    Serilizer Seriz;
    // Full path of "Saves.json" in the data folder.
    std::string DataPath;
    // The magazine cover (LoadRevista); its parent is the album panel.
    rt::Handle<rt::GameObject> Revista;
    rt::Handle<rt::Button> NextEL;
    rt::Handle<rt::Button> PrevEL;

    // Index in Seriz.Poze of the look on show; shared by every viewer.
    static int CurrentPhoto;
    static void ResetStatics();

    // Reads the album, sets the album button and points CurrentPhoto at the newest look.
    void OnFirstEnabled() override;

    // The next older look, wrapping to the newest.
    void NextElement();
    // The next newer look, wrapping to the oldest.
    void PrevElement();
    // Logs CurrentPhoto, sets the paging buttons and draws the look on the cover. An empty album
    // does nothing; an index outside the album shows the newest look.
    void DeserielizeElements();
    // Deletes the look on show from the album file and shows the look that follows it (the last
    // deletion closes the panel) once the album without it is durable. The file is read again first,
    // so looks saved meanwhile stay, also those still being written; a failed write changes nothing
    // on screen.
    void CallDelete();
    void DeleteElement();

    // Scene wiring around the panel.
    // Reads the album file again into Seriz and sets the album button (after a look is saved).
    void ReadAlbum();
    // Opens the panel on the newest look and hides the banner; nothing when the album is empty.
    void ShowAlbum();
    // Closes the panel and shows the banner.
    void HideAlbum();
    // Puts the look on show on the girl who wore it (slot 9), as a copy of her own and one undoable
    // step, saves the roster, closes the panel and makes her the current girl; then onWorn. A look
    // with a girl outside the roster goes on the current girl, and slots holding no item that exists
    // stay as they were (one log line).
    void WearThis();

    // Scene wiring: what shows the girl after WearThis (her view, name plate, tabs).
    rt::EventBindings onWorn;

private:
    void SetAlbumButton();
    // The index of the look on show in album, or nothing when it is no longer there.
    std::optional<int> FindShown(const Serilizer& album) const;
    rt::GameObject* Panel() const;
    // Decodes in the background what opening the album (its newest look) or paging from the look on show
    // (its neighbours) will draw, so that the frame that shows them only uploads.
    void HintLooks(bool opening);
    // What the panel shows once the delete's write is done, or has failed.
    void AfterDelete(const Serilizer& fresh, const Serilizer& next, int index);
    void KeepAfterFailedDelete(const Serilizer& fresh, int index);

    // The look last drawn and its index then: what a delete removes.
    std::optional<TCharacter> shown;
    int shownIndex = -1;
};

void RegisterloadPhotos();
