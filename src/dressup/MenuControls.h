// A strip of buttons shown one page at a time, moved by one page step per next or previous press.
#pragma once

#include "platform/ui/Button.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

class MenuControls : public rt::Component {
public:
    int MaxPosition = 1;
    rt::Handle<rt::Button> NextBut;
    rt::Handle<rt::Button> PrevBut;
    // The strip that moves.
    rt::Handle<rt::GameObject> Rect;
    // Page step factor: a horizontal step is procRect ten-thousandths of 18/37 of the screen
    // height, a vertical one procRect ten-thousandths of the screen height.
    float procRect = 100;
    bool Vertical = false;

    void OnFirstEnabled() override;
    // Back to page 1.
    void ResetPosition();

    static float HorizontalStep(float procRect, float screenHeight);
    static float VerticalStep(float procRect, float screenHeight);

    int Page() const { return CurrentPozition; }

protected:
    int CurrentPozition = 1;
    float InitialPozitionX = 0;
    float InitialPozitionY = 0;

private:
    void NextMenu();
    void PrevMenu();
    void MoveBy(float dx, float dy);
};

void RegisterMenuControls();
