// Registration of the wheels' component types (and, with them, their class-wide state's resets).
#pragma once

// Registers every component type of this folder with the global registry.
void RegisterWheelsTypes();
