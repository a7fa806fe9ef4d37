/*
 * Lays out, draws and handles input for a stack of alert dialogs, of which the last one is shown.
 * Draw records the canvas size, and CurrentLayout turns that size and the top dialog's content
 * into rectangles used for both drawing and hit testing, so a tap is judged against what was
 * drawn. A press is remembered in pressed and pressActive until the release decides whether Close
 * runs. Close takes the dialog off the stack and queues a button click for the owner's UI thread.
 */
#include "platform/desktop/DialogOverlay.h"

#include <algorithm>

namespace rt::desktop {

void DialogOverlay::Present(std::shared_ptr<AlertDialog> dialog) {
    if (dialog) {
        stack.push_back(std::move(dialog));
        // A press begun before this dialog came up must not act on it; OnPointerUp then swallows
        // its release.
        pressActive = false;
    }
}

DialogOverlay::Layout DialogOverlay::CurrentLayout() const {
    Layout l;
    const AlertDialog* top = Top();
    if (!top) {
        return l;
    }
    const DialogContent& c = top->Content();
    // Sizes follow the shorter side: on 1080x1920 unit is 54 and w is min(918, 972) = 918; on
    // 1920x1080 unit is still 54 and w is min(1632, 972) = 972.
    float unit = std::min(screenW, screenH) / 20.0f;
    l.textSize = unit * 0.8f;
    float w = std::min(screenW * 0.85f, unit * 18.0f);
    float pad = unit;
    float titleH = c.title.empty() ? 0 : unit * 1.6f;
    float messageH = unit * 4.0f;
    float buttonH = unit * 2.0f;
    float h = pad + titleH + messageH + buttonH + pad * 0.5f;
    l.box = Rect{(screenW - w) / 2, (screenH - h) / 2, w, h};
    // Two buttons take 5 + 0.5 + 5 units plus 0.5 at the right edge, 11 in all, so a width of 11.2
    // leaves 0.2 at the left.
    if (c.gravity == DialogGravity::End) {
        // Against the right edge, as narrow as two buttons allow: the middle of the screen stays in sight.
        w = std::min(w, unit * 11.2f);
        l.box = Rect{screenW - w - unit * 0.2f, (screenH - h) / 2, w, h};
    }
    l.title = Rect{l.box.x + pad, l.box.y + pad, w - 2 * pad, titleH};
    l.message = Rect{l.box.x + pad, l.title.y + titleH, w - 2 * pad, messageH};
    float right = l.box.x + w - pad * 0.5f;
    float buttonW = unit * 5.0f;
    float y = l.message.y + messageH;
    if (!c.positiveText.empty()) {
        l.buttons.push_back(Rect{right - buttonW, y, buttonW, buttonH});
        l.codes.push_back(DialogButton::Positive);
        right -= buttonW + pad * 0.5f;
    }
    // Buttons are placed from the right, so without a positive button this one gets the rightmost
    // place. Inserting at the front of both lists keeps them in step.
    if (!c.negativeText.empty()) {
        l.buttons.insert(l.buttons.begin(), Rect{right - buttonW, y, buttonW, buttonH});
        l.codes.insert(l.codes.begin(), DialogButton::Negative);
    }
    return l;
}

void DialogOverlay::Draw(Canvas& canvas) {
    // Stored before the check for a dialog, so the layout has a current size as soon as one is
    // presented.
    screenW = static_cast<float>(canvas.Width());
    screenH = static_cast<float>(canvas.Height());
    measured = true;
    const AlertDialog* top = Top();
    if (!top) {
        return;
    }
    const DialogContent& c = top->Content();
    Layout l = CurrentLayout();
    canvas.FillRect(Rect{0, 0, screenW, screenH}, Color{0, 0, 0, 0.5f});
    canvas.FillRect(l.box, Color{0.98f, 0.98f, 0.98f, 1});
    Color ink{0.13f, 0.13f, 0.13f, 1};
    Color accent{0.0f, 0.47f, 0.42f, 1};
    if (!c.title.empty()) {
        canvas.DrawText(c.title, l.title, static_cast<int>(l.textSize * 1.2f), ink);
    }
    canvas.DrawText(c.message, l.message, static_cast<int>(l.textSize), ink);
    for (std::size_t i = 0; i < l.buttons.size(); ++i) {
        const std::string& text = l.codes[i] == DialogButton::Positive ? c.positiveText : c.negativeText;
        if (pressActive && pressed && *pressed == static_cast<int>(i)) {
            canvas.FillRect(l.buttons[i], Color{0, 0, 0, 0.08f});
        }
        canvas.DrawText(text, l.buttons[i], static_cast<int>(l.textSize), accent, TextAlign::Center);
    }
}

bool DialogOverlay::OnPointerDown(float x, float y) {
    if (!Visible()) {
        return false;
    }
    Layout l = CurrentLayout();
    pressActive = true;
    // After the loop pressed holds a button's index, -1 for a press outside the box, or nothing
    // for a press inside it that hit no button.
    pressed.reset();
    for (std::size_t i = 0; i < l.buttons.size(); ++i) {
        if (l.buttons[i].Contains(x, y)) {
            pressed = static_cast<int>(i);
        }
    }
    if (!pressed && !l.box.Contains(x, y)) {
        pressed = -1;
    }
    return true;
}

bool DialogOverlay::OnPointerUp(float x, float y) {
    if (!Visible()) {
        return false;
    }
    if (!pressActive) {
        return true;
    }
    pressActive = false;
    Layout l = CurrentLayout();
    if (!pressed) {
        return true;
    }
    if (*pressed == -1) {
        if (!l.box.Contains(x, y) && Top()->Content().cancelable) {
            Close(std::nullopt);
        }
        return true;
    }
    // The release has to fall on the button that was pressed; sliding off it leaves the dialog
    // open.
    std::size_t i = static_cast<std::size_t>(*pressed);
    if (i < l.buttons.size() && l.buttons[i].Contains(x, y)) {
        Close(l.codes[i]);
    }
    return true;
}

bool DialogOverlay::OnBack() {
    if (!Visible()) {
        return false;
    }
    if (Top()->Content().cancelable) {
        Close(std::nullopt);
    }
    return true;
}

// Needs a dialog on the stack, which the callers ensure through Visible. No value means cancelled,
// and no listener is called.
void DialogOverlay::Close(std::optional<int> clicked) {
    // Held here because the stack may own the last reference, and the content is read after the
    // pop.
    std::shared_ptr<AlertDialog> dialog = stack.back();
    stack.pop_back();
    pressActive = false;
    if (!clicked) {
        return;
    }
    const DialogContent& c = dialog->Content();
    std::shared_ptr<DialogClickListener> listener = *clicked == DialogButton::Positive ? c.positive : c.negative;
    if (!listener) {
        return;
    }
    int which = *clicked;
    // The queued call holds both pointers, so the dialog and listener are still alive when OnClick
    // runs.
    dialog->Owner().RunOnUiThread([dialog, listener, which] { listener->OnClick(dialog.get(), which); });
}

}  // namespace rt::desktop
