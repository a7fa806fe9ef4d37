// Registers every component type the scenes may name: the runtime's widgets and the game's own.
#pragma once

namespace app {

void RegisterGameTypes();

}  // namespace app
