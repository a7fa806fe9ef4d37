// A placeholder of the debug overlay, without behaviour.
#pragma once

#include "platform/Component.h"

class DebugText : public rt::Component {};

void RegisterDebugText();
