/*
 * Holds the shared ScalePixels, which starts at its full-size value.
 */
#include "bridge/BannerState.h"

float ScalePixels = BannerState::kInitialScalePixels;
