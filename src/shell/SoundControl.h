// A marker component of the sound settings, without behaviour.
#pragma once

#include "platform/core/Component.h"

class SoundControl : public rt::Component {};

void RegisterSoundControl();
