/*
 * Pages a strip of buttons by shifting its position and counts the current page alongside. The
 * first enable wires the two buttons to NextMenu and PrevMenu and stores the strip's start
 * position, which ResetPosition needs later. The paging limits rest on greying a button at either
 * end, as the two page methods do not test the range themselves.
 */
#include "dressup/MenuControls.h"

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Screen.h"

// With procRect 100 and a screen height of 1080, the horizontal step is about 5.25 and the
// vertical one 10.8.
float MenuControls::HorizontalStep(float procRect, float screenHeight) {
    return procRect * (screenHeight * 18.f / 37.f) / 10000.f;
}

// One size both ways, so a step down undoes a step up.
float MenuControls::VerticalStep(float procRect, float screenHeight) { return procRect * screenHeight / 10000.f; }

void MenuControls::OnFirstEnabled() {
    // The listeners test a handle instead of holding a bare pointer, so a press that comes after
    // the component is gone does nothing.
    rt::Handle<MenuControls> self(this);
    if (NextBut)
        NextBut->AddListener([self] {
            if (self) self->NextMenu();
        });
    if (PrevBut) {
        PrevBut->AddListener([self] {
            if (self) self->PrevMenu();
        });
        PrevBut->SetInteractable(false);
    }
    if (!NextBut || !PrevBut) rt::Log::Info("the strip's next or previous button is missing");
    if (!Rect) {
        rt::Log::Info("the strip (Rect) is missing");
        return;
    }
    InitialPozitionX = Rect->Position().x;
    InitialPozitionY = Rect->Position().y;
}

// Moves relative to where the strip is now, and sets its depth to 0 each time.
void MenuControls::MoveBy(float dx, float dy) {
    if (!Rect) {
        rt::Log::Info("the strip (Rect) is missing");
        return;
    }
    const rt::Vec3 p = Rect->Position();
    Rect->SetPosition({p.x + dx, p.y + dy, 0});
}

void MenuControls::NextMenu() {
    const float h = static_cast<float>(rt::Screen::Height());
    if (Vertical)
        MoveBy(0, VerticalStep(procRect, h));
    else
        MoveBy(-HorizontalStep(procRect, h), 0);
    if (PrevBut) PrevBut->SetInteractable(true);
    CurrentPozition += 1;
    // With MaxPosition 3, two presses take the page from 1 to 3, and the second one greys the
    // button.
    if (CurrentPozition == MaxPosition && NextBut) NextBut->SetInteractable(false);
}

void MenuControls::PrevMenu() {
    const float h = static_cast<float>(rt::Screen::Height());
    if (Vertical)
        MoveBy(0, -VerticalStep(procRect, h));
    else
        MoveBy(HorizontalStep(procRect, h), 0);
    if (NextBut) NextBut->SetInteractable(true);
    CurrentPozition -= 1;
    if (CurrentPozition == 1 && PrevBut) PrevBut->SetInteractable(false);
}

void MenuControls::ResetPosition() {
    CurrentPozition = 1;
    if (Rect) {
        const rt::Vec3 p = Rect->Position();
        // Only the paging axis goes back to its start; the other coordinate keeps its present
        // value.
        if (Vertical)
            Rect->SetPosition({p.x, InitialPozitionY, 0});
        else
            Rect->SetPosition({InitialPozitionX, p.y, 0});
    } else {
        rt::Log::Info("the strip (Rect) is missing");
    }
    if (PrevBut) PrevBut->SetInteractable(false);
    if (NextBut) NextBut->SetInteractable(true);
}

void RegisterMenuControls() {
    rt::Registry::Global()
        .Register<MenuControls>("MenuControls")
        .Field("MaxPosition", &MenuControls::MaxPosition)
        .Field("NextBut", &MenuControls::NextBut)
        .Field("PrevBut", &MenuControls::PrevBut)
        .Field("Rect", &MenuControls::Rect)
        .Field("procRect", &MenuControls::procRect)
        .Field("Vertical", &MenuControls::Vertical)
        .Op("ResetPosition", &MenuControls::ResetPosition);
}
