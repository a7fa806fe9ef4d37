/*
 * Holds the shared strip values; ResetStatics restores their starting state.
 */
#include "model/BannerBackdrop.h"

float BannerBackdrop::BannerHeight = 0;
bool BannerBackdrop::showGui = false;

void BannerBackdrop::ResetStatics() {
    BannerHeight = 0;
    showGui = false;
}
