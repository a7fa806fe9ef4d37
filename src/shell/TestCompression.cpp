/*
 * Enters TestCompression in the global registry under its class name.
 */
#include "shell/TestCompression.h"

#include "platform/core/Registry.h"

void RegisterTestCompression() { rt::Registry::Global().Register<TestCompression>("TestCompression"); }
