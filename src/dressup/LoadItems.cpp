/*
 * Registers a component whose two operations have empty bodies, so that its fields and operations
 * can be bound by name, and defines its table of four room names.
 */
#include "dressup/LoadItems.h"

#include "platform/core/Registry.h"

const std::array<std::string, 4> LoadItems::NumeCamere = {"baie", "bucatarie", "dormitor", "living"};

void RegisterLoadItems() {
    rt::Registry::Global()
        .Register<LoadItems>("LoadItems")
        .Field("NumeElementeCamera", &LoadItems::NumeElementeCamera)
        .Field("IDCamera", &LoadItems::IDCamera)
        .Op("LoadHouseItems", &LoadItems::LoadHouseItems)
        .Op("ChangeElement", &LoadItems::ChangeElement);
}
