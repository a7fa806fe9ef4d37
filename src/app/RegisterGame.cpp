#include "app/RegisterGame.h"

#include "platform/Registry.h"

namespace app {

void RegisterGameTypes() {
    rt::RegisterRuntimeTypes();
}

}  // namespace app
