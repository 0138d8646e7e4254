#pragma once
// A picture against the size the asset build lists for it
// (PicturePlaceholder::expectedSize, "picture-sizes.txt"): the size it is
// drawn at. A picture far from that size is a wrong file in the resource
// folder (a 1 x 1 stand-in, an 8192 x 8192 scan), and a button drawn at the
// picture's size would cover half the screen.
//
// More than kFarFactor times its listed size in either direction gives one
// line (once per picture in a run); a picture that large is also scaled down to its listed size
// (averaging its pixels), so that it is drawn, touched and held in memory
// at the size the game was made for. A smaller one is only said: it is
// drawn as it is. Unlisted pictures are left as they are.
#include <string>

#include "engine/platform/Image.h"

namespace engine {

inline constexpr float kFarFactor = 2.0f;

enum class PictureFit { AsListed, Unlisted, TooSmall, ScaledDown };

// Checks `image` against the listing of `name` and scales it down when it
// is too large; with `say`, the line is written (once per name in a run).
PictureFit fitPictureToListing(const std::string& name, Image& image, bool say = true);

// `image` averaged down to w x h (each at least 1, at most its own size).
Image scaledDown(const Image& image, int w, int h);

}  // namespace engine
