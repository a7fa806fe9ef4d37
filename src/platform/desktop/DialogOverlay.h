// Alert dialogs drawn by the game above the scene, in place of the phone's own.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/services/AndroidBridge.h"
#include "platform/core/Overlay.h"

namespace rt::desktop {

// Main thread only. The newest shown dialog is on top and takes all input while any is up. A
// tap (press and release on the same button) closes it and sends the click to the dialog's
// activity, whose UI thread calls the listener. A cancelable dialog is closed without a click by
// the back key or a tap outside it; a dialog that is not cancelable swallows both.
class DialogOverlay : public Overlay {
public:
    struct Layout {
        Rect box;
        Rect title;
        Rect message;
        std::vector<Rect> buttons;  // in drawing order, left to right: negative, then positive
        std::vector<int> codes;     // DialogButton code of each entry of buttons
        float textSize = 0;
    };

    // Main thread; the activity hands shown dialogs over through the main-thread queue.
    void Present(std::shared_ptr<AlertDialog> dialog);

    bool Visible() const override { return !stack.empty(); }
    bool Modal() const override { return Visible(); }
    void Draw(Canvas& canvas) override;
    bool OnPointerDown(float x, float y) override;
    bool OnPointerUp(float x, float y) override;
    // A dialog takes all input while it is up, the wheel included.
    bool OnWheel(float, float) override { return Visible(); }
    bool OnBack() override;

    // The dialog on top, or nullptr.
    AlertDialog* Top() const { return stack.empty() ? nullptr : stack.back().get(); }
    // How many dialogs are up (the newest on top).
    std::size_t Count() const { return stack.size(); }
    // Where the top dialog's parts are for a screen of the last drawn size (1080x1920 before the
    // first draw).
    Layout CurrentLayout() const;
    // Whether it has been drawn once, so that CurrentLayout is where the buttons are on screen. A dialog
    // shown first in a run is not drawn before the end of the frame that shows it; no player can aim
    // at it before then, but a script can.
    bool Measured() const { return measured; }

private:
    void Close(std::optional<int> clicked);

    std::vector<std::shared_ptr<AlertDialog>> stack;
    float screenW = 1080;
    float screenH = 1920;
    bool measured = false;
    std::optional<int> pressed;  // index into the layout's buttons, or -1 for outside the box
    bool pressActive = false;
};

}  // namespace rt::desktop
