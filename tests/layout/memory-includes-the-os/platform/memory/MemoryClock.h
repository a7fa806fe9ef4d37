// A memory-platform header of the fixture tree that wrongly includes an OS header.
#pragma once

#include <unistd.h>
