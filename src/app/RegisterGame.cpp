#include "app/RegisterGame.h"

#include "platform/Registry.h"
#include "platform/Widgets.h"

namespace app {

void RegisterGameTypes() {
    rt::RegisterRuntimeTypes();
    rt::RegisterWidgetTypes();
}

}  // namespace app
