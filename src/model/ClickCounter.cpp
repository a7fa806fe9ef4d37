/*
 * Defines the shared press count, which starts at 4, not zero.
 */
#include "model/ClickCounter.h"

std::int32_t ClickCounter::NrClickuri = 4;
