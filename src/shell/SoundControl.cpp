#include "shell/SoundControl.h"

#include "platform/Registry.h"

void RegisterSoundControl() { rt::Registry::Global().Register<SoundControl>("SoundControl"); }
