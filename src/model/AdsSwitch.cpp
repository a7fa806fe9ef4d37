/*
 * Defines the shared ads flag, which is true from program start.
 */
#include "model/AdsSwitch.h"

bool AdsSwitch::ActiveAds = true;
