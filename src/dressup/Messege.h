// The speech bubble that pops up now and then while a girl is dressed: one of five animated texts.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/core/Routine.h"

class LoadCharacterDressup;

class Messege : public rt::Component {
public:
    // Shown only while a bubble plays.
    rt::Handle<rt::Image> Buze;

    // Advances to the next bubble and plays it.
    void ShowMessege();
    // Number 1 to 5 of the bubble to play next.
    int Current() const { return i; }

private:
    // The dressed-character view advances i itself and starts ShowM.
    friend class LoadCharacterDressup;
    rt::Routine ShowM();
    int i = 1;
};

void RegisterMessege();
