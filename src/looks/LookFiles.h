// A look out of the game and back in: Export writes the girl alone (a transparent PNG cropped to her)
// with her look file beside it into the pictures folder; a look file dropped onto the window is worn.
#pragma once

#include <optional>
#include <string>

#include "model/TCharacter.h"
#include "platform/core/Component.h"
#include "platform/core/EventBindings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/RgbaImage.h"

class AndroidDialog;

// Sits beside LookTools on the dress-up screen. A file that is not a look (damaged, too large, an item
// or a girl that does not exist, garments worn together that exclude each other) is refused with a
// notice and changes nothing; a look is worn by her girl as one undoable step, the roster saved.
class LookFiles : public rt::Component {
public:
    // The dressed-character view whose layers make the picture.
    rt::Handle<rt::GameObject> Doll;
    // The notices (AndroidDialog).
    rt::Handle<rt::GameObject> Dialogs;
    // What shows the girl after a look is brought back (her view, name plate, tabs).
    rt::EventBindings onBroughtBack;

    // Ids of the notices' texts in the language tables.
    std::string ExportedTitleText = "dialog.exported.title";
    std::string ExportedMainText = "dialog.exported.message";
    std::string ExportFailedTitleText = "dialog.exportfailed.title";
    std::string ExportFailedMainText = "dialog.exportfailed.message";
    std::string RefusedTitleText = "dialog.refused.title";
    std::string RefusedMainText = "dialog.refused.message";

    void OnStep() override;

    // Writes the current girl alone and her look file into the pictures folder, then a notice.
    void Export();
    // Wears the look in the file at path, or refuses it with a notice; true when worn.
    bool BringBack(const std::string& path);

    // The view's layers, bottom to top, at the size of their pictures, over a transparent ground and
    // cropped to what is drawn; nothing (logged) when no layer can be read.
    std::optional<rt::RgbaImage> Picture() const;

    // Straight-alpha "over" of top onto bottom with top's corner at (x, y); what falls outside is left out.
    static void Over(rt::RgbaImage& bottom, const rt::RgbaImage& top, int x = 0, int y = 0);
    // The smallest picture holding every pixel that is not wholly transparent; empty when none is.
    static rt::RgbaImage Crop(const rt::RgbaImage& image);

private:
    void Notice(const std::string& title, const std::string& message);
};

void RegisterLookFiles();
