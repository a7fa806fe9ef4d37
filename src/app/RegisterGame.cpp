/*
 * Fills the type registry in one fixed order, the runtime's types and the widgets first, then the
 * types of the five game folders.
 */
#include "app/RegisterGame.h"

#include "ads/AdsTypes.h"
#include "dressup/DressupTypes.h"
#include "looks/LooksTypes.h"
#include "platform/core/Registry.h"
#include "platform/ui/Widgets.h"
#include "shell/ShellTypes.h"
#include "wheels/WheelsTypes.h"

namespace app {

void RegisterGameTypes() {
    rt::RegisterRuntimeTypes();
    rt::RegisterWidgetTypes();
    RegisterDressupTypes();
    RegisterLooksTypes();
    RegisterWheelsTypes();
    RegisterShellTypes();
    RegisterAdsTypes();
}

}  // namespace app
