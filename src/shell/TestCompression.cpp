#include "shell/TestCompression.h"

#include "platform/Registry.h"

void RegisterTestCompression() { rt::Registry::Global().Register<TestCompression>("TestCompression"); }
