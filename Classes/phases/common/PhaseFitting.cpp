/*
 * Converts positions and scales of the layout into those of the current window by handing the
 * window's size to LayoutRule. The size is not cached here, so a result is only good for the
 * window it was computed with.
 */
#include "phases/common/PhaseFitting.h"

#include "phases/common/PhaseSurroundings.h"
#include "toolkit/LayoutRule.h"

namespace PhaseFitting {

engine::Size window() {
    return phaseSurroundings().window();
}
float refX(float X) {
    return LayoutRule::refX(window(), X);
}
float refY(float Y) {
    return LayoutRule::refY(window(), Y);
}
engine::Vec2 refPoint(float X, float Y) {
    const engine::Size w = window();
    return {LayoutRule::refX(w, X), LayoutRule::refY(w, Y)};
}
float pictureScale() {
    return LayoutRule::pictureScale(window());
}
float pictureScale(double factor) {
    return LayoutRule::pictureScale(window(), factor);
}
int chosenPatient() {
    return phaseSurroundings().patient();
}

}  // namespace PhaseFitting
