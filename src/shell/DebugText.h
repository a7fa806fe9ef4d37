// A placeholder of the debug overlay, without behaviour.
#pragma once

#include "platform/core/Component.h"

class DebugText : public rt::Component {};

void RegisterDebugText();
