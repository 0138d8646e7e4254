#include "phases/mouth_inspection/Phase5Tables.h"

namespace mouth {

const TargetKind& targetKind(Kind kind) {
    static const std::array<TargetKind, kKinds> kinds = {{
        {"DUST%d.png", 3, {{{450, 450}, {900, 350}, {450, 200}}}, "Stars Explosion.plist", 2.2, kOffScreen, true},
        {"INJURY%d.png", 2, {{{150, 400}, {750, 200}}}, "Stars Explosion.plist", 2.2, kOffScreen, false},
        {"PIMPLE%d.png", 3, {{{300, 450}, {250, 250}, {700, 150}}}, "Pimple.plist", 1.0, kPimpleOffScreen, false},
        {"BUG%d.png", 4, {{{200, 600}, {650, 500}, {600, 300}, {150, 290}}}, "Bug_Blast.plist", 1.0, kOffScreen, false},
    }};
    return kinds[static_cast<std::size_t>(kind)];
}

engine::Color4F bugBlastColour(int bug) {
    static constexpr int bytes[4][3] = {{82, 139, 0}, {237, 65, 31}, {236, 57, 39}, {45, 70, 71}};
    const int* c = bytes[(bug >= 1 && bug <= 4 ? bug : 1) - 1];
    return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1.0f};
}

const ToolRow& tool(int t) {
    using kit::Offset;
    constexpr Offset kAtFinger{};
    auto places = [](RefPoint returnTo, Offset buttonShift, Offset picture, Offset marker, float markerSide) {
        kit::ToolPlaces p;
        p.atButton = true;
        p.buttonShift = buttonShift;
        p.returnTo = returnTo;
        p.picture = picture;
        p.probe = marker;
        p.probeSide = markerSide;
        p.iconIn = {115, 200};
        p.iconOut = {-150, 200};
        return p;
    };
    // Raw points below the button, where the long tools start.
    constexpr Offset kDrillStart{0, -200, Offset::Units::Points};
    constexpr Offset kLaserStart{0, -250, Offset::Units::Points};
    // The last number of each row is the width, in points, over which the
    // tool's working end touches. A cotton head of about 50 points and a
    // laser glow of 70 get 28; the narrow tube nozzle and drill burr get 24
    // and 20, a little wider than they look, so they work where they visibly
    // touch. Every dust piece, injury, pimple and bug is wider than these,
    // so a tool held just beside one leaves it alone.
    static const std::array<ToolRow, kTools> tools = {{
        {"COTTONSTICK.png", "cottonstick_icon.png", "scrab.ogg", Dust,
         places({300, 60}, kAtFinger, kAtFinger, {0, 80}, 28)},
        {"tube.png", "tube_icon.png", "scrab.ogg", Injury, places({460, 60}, kAtFinger, kAtFinger, {0, 100}, 24)},
        {"LASER.png", "p5laser_icon.png", "Laser.ogg", Pimple,
         places({620, -60}, kLaserStart, {-50, -230}, {-180, 40}, 28)},
        {"drillani1.png", "p5drill_icon.png", "Dril.mp3", Bug, places({780, 60}, kDrillStart, kAtFinger, {0, 80}, 20)},
    }};
    return oneBased(tools, t);
}

}  // namespace mouth
