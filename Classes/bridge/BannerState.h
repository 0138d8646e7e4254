#pragma once
// The host's banner value plus one, in percent (`ScalePixels`, part of the
// game-wide state): written by the ScaleMyView callback, applied to the
// running scene by demoClass::ScaleMyView_Global.
extern float ScalePixels;

namespace BannerState {
inline constexpr float kInitialScalePixels = 100.0f;
}
