#pragma once
// Pictures drawn in code for the widget demos: rounded, bright shapes that
// need no asset file. Each is made once and kept in the texture cache.
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Sprite.h"

namespace WidgetDemoArt {

// A white rounded rectangle with a soft darker rim, tinted by `color`.
engine::Sprite* roundedRect(float width, float height, float radius, engine::Color3B color);
// The texture-cache key of a rounded rectangle drawn in `color` (not
// tinted), for widgets that take a picture name.
std::string roundedPictureName(int width, int height, int radius, engine::Color3B color);
// A white disc tinted by `color`.
engine::Sprite* disc(float diameter, engine::Color3B color);

}  // namespace WidgetDemoArt
