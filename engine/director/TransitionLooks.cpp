/*
 * Maps each transition kind onto a family of looks and the parameters that tell its members apart,
 * such as a direction, an axis or a wipe shape. The families create the transition; nothing is
 * kept here.
 */
#include "engine/director/TransitionLooks.h"

#include "engine/director/TransitionLookParts.h"

namespace engine {

TransitionScene* makeTransitionLook(TransitionKind kind, float d, Scene* in) {
    using K = TransitionKind;
    using namespace looks;
    // There is no default label, so a compiler can warn when a new kind has no case.
    switch (kind) {
        case K::CrossFade:
            return crossFade(d, in);
        case K::Fade:
            return fade(d, in, kBlack3B);
        case K::FadeTilesBottomLeft:
            return gridOut(d, in, OutGrid::FadeBottomLeft);
        case K::FadeTilesDown:
            return gridOut(d, in, OutGrid::FadeDown);
        case K::FadeTilesTopRight:
            return gridOut(d, in, OutGrid::FadeTopRight);
        case K::FadeTilesUp:
            return gridOut(d, in, OutGrid::FadeUp);
        case K::FlipAngular:
            // The diagonal axis turns the picture about a line through the centre, slanting
            // between x and y.
            return flip(d, in, {1, 1, 0}, false);
        case K::FlipX:
            // Turning about the vertical axis narrows the picture along x, which is why FlipX
            // passes y and FlipY passes x.
            return flip(d, in, {0, 1, 0}, false);
        case K::FlipY:
            return flip(d, in, {1, 0, 0}, false);
        case K::JumpZoom:
            return jumpZoom(d, in);
        case K::MoveInBottom:
            // The offset is in window sizes with y up: on a 768 x 1024 window the new scene starts
            // at (0, -1024). The old one stays where it is.
            return slide(d, in, {0, -1}, false);
        case K::MoveInLeft:
            return slide(d, in, {-1, 0}, false);
        case K::MoveInRight:
            return slide(d, in, {1, 0}, false);
        case K::MoveInTop:
            return slide(d, in, {0, 1}, false);
        case K::PageTurn:
            return gridOut(d, in, OutGrid::PageTurn);
        // The basic wipe is the radial one, counter-clockwise from twelve.
        case K::Progress:
            return progress(d, in, Wipe::RadialCCW);
        case K::ProgressHorizontal:
            return progress(d, in, Wipe::Horizontal);
        case K::ProgressInOut:
            return progress(d, in, Wipe::InOut);
        case K::ProgressOutIn:
            return progress(d, in, Wipe::OutIn);
        case K::ProgressRadialCCW:
            return progress(d, in, Wipe::RadialCCW);
        case K::ProgressRadialCW:
            return progress(d, in, Wipe::RadialCW);
        case K::ProgressVertical:
            return progress(d, in, Wipe::Vertical);
        case K::RotoZoom:
            return rotoZoom(d, in);
        case K::ShrinkGrow:
            return shrinkGrow(d, in);
        case K::SlideInBottom:
            // Same start as MoveInBottom, but the old scene is pushed out upwards: a quarter of
            // the way through, the new one is at y = -768 and the old one at 256.
            return slide(d, in, {0, -1}, true);
        case K::SlideInLeft:
            return slide(d, in, {-1, 0}, true);
        case K::SlideInRight:
            return slide(d, in, {1, 0}, true);
        case K::SlideInTop:
            return slide(d, in, {0, 1}, true);
        case K::SplitCols:
            return gridOut(d, in, OutGrid::SplitCols);
        case K::SplitRows:
            return gridOut(d, in, OutGrid::SplitRows);
        case K::TurnOffTiles:
            return gridOut(d, in, OutGrid::TurnOffTiles);
        case K::ZoomFlipAngular:
            return flip(d, in, {1, 1, 0}, true);
        case K::ZoomFlipX:
            return flip(d, in, {0, 1, 0}, true);
        case K::ZoomFlipY:
            return flip(d, in, {1, 0, 0}, true);
        case K::Count:
            break;
    }
    // Reached for Count or a value outside the enum; makeTransition turns both away beforehand.
    return TransitionScene::create(d, in);
}

}  // namespace engine
