#include "shell/DebugText.h"

#include "platform/Registry.h"

void RegisterDebugText() { rt::Registry::Global().Register<DebugText>("DebugText"); }
