/*
 * Enters SoundControl in the global registry under its class name.
 */
#include "shell/SoundControl.h"

#include "platform/core/Registry.h"

void RegisterSoundControl() { rt::Registry::Global().Register<SoundControl>("SoundControl"); }
