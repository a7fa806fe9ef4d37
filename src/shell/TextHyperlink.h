// Makes the links inside the text on its own object open their addresses when tapped.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/LinkText.h"
#include "shell/GrownUpHold.h"

class TextHyperlink : public rt::Component {
public:
    rt::Handle<rt::LinkText> text;

    void OnCreated() override;
    void OnStep() override { hold.Step(Object().GetEngine()); }
    // Opens the link's id as an address; the opener refuses anything but a plain web address.
    static void OpenLink(const std::string& id);

private:
    GrownUpHold hold;
};

void RegisterTextHyperlink();
