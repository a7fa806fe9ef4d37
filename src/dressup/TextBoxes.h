// Three texts shown one after another when their screen opens; the last one stays.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

class TextBoxes : public rt::Component {
public:
    rt::Handle<rt::GameObject> Text1;
    rt::Handle<rt::GameObject> Text2;
    rt::Handle<rt::GameObject> Text3;
    // Seconds each text stays before it closes.
    float Timer = 3;
    // Length of the "TextClose" animation.
    static constexpr double CloseSeconds = 0.8;

    void OnFirstEnabled() override;

private:
    rt::Routine Show();
};

void RegisterTextBoxes();
