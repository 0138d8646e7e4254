#pragma once
// The layout rule (toolkit/LayoutRule.h) applied to the window that the
// kit's surroundings report (PhaseSurroundings.h), read afresh on every
// call; and the chosen patient.
#include "engine/base/Math.h"

namespace PhaseFitting {

engine::Size window();
float refX(float X);
float refY(float Y);
engine::Vec2 refPoint(float X, float Y);
// k, and k·f with the product formed in double precision.
float pictureScale();
float pictureScale(double factor);
// The chosen patient (1 to 4; 0 before a choice).
int chosenPatient();

}  // namespace PhaseFitting
