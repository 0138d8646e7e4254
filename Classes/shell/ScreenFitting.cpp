/*
 * Applies the shared layout rule to the director's current window size, which is asked for again
 * on every call and not stored.
 */
#include "shell/ScreenFitting.h"

#include "engine/director/Director.h"
#include "toolkit/LayoutRule.h"

namespace ScreenFitting {

engine::Size window() {
    return engine::Director::instance().getWinSize();
}
float refX(float X) {
    return LayoutRule::refX(window(), X);
}
float refY(float Y) {
    return LayoutRule::refY(window(), Y);
}
engine::Vec2 refPoint(float X, float Y) {
    // Read once, so that both coordinates come from the same window size.
    const engine::Size w = window();
    return {LayoutRule::refX(w, X), LayoutRule::refY(w, Y)};
}
float pictureScale() {
    return LayoutRule::pictureScale(window());
}
float pictureScale(double factor) {
    return LayoutRule::pictureScale(window(), factor);
}

}  // namespace ScreenFitting
