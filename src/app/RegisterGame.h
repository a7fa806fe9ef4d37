// Registers every component type the scenes may name: the runtime's own, the widgets and each game folder's
// (and with them the resets of their class-wide state that rt::Registry::ResetStatics runs).
#pragma once

namespace app {

// Safe to call again: a type registered twice keeps one entry, and its reset runs once.
void RegisterGameTypes();

}  // namespace app
