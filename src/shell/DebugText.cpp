/*
 * Registers the empty DebugText component under its own name.
 */
#include "shell/DebugText.h"

#include "platform/core/Registry.h"

void RegisterDebugText() { rt::Registry::Global().Register<DebugText>("DebugText"); }
