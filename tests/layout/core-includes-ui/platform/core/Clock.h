// A core header of the fixture tree that wrongly includes a widget.
#pragma once

#include "platform/ui/Dial.h"
