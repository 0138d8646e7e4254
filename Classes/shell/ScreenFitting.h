#pragma once
// Fitting the layout to the window, the maths every scene uses.
//
// Scenes place nodes in reference units of a 1024 x 768 frame: (X, Y) is
// the point (W·X/1024, H·Y/768) of the window W x H, and pictures are
// scaled by k = (W/1024 + H/768)/2 or k times a factor. Every call reads the
// window size afresh. (The host's banner squeeze is BannerSqueeze.h.)
#include "engine/base/Math.h"

namespace ScreenFitting {

engine::Size window();
float refX(float X);
float refY(float Y);
engine::Vec2 refPoint(float X, float Y);
// k, and k·f with the product formed in double precision.
float pictureScale();
float pictureScale(double factor);

}  // namespace ScreenFitting
