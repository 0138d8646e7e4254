/*
 * Holds the constant data by which phase 5 lays out, checks and bursts its targets and carries its
 * tools. Kinds and tools come back as references into static tables built on first use, so a
 * caller may keep them; a bug's colour is returned by value. Kinds count from 0, tools and bugs
 * from 1.
 */
#include "phases/mouth_inspection/Phase5Tables.h"

namespace mouth {

const TargetKind& targetKind(Kind kind) {
    // Rows stand in the order of Kind, whose value is the index. Only the first count places of a
    // row are filled in: Injury has 2, so loops over its targets must stop there.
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
    // A number outside 1 to 4 takes the first bug's colour. Bug 3 reads the third row, 236, 57,
    // 39, which becomes about 0.93, 0.22, 0.15.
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
    // The offsets, the widths over which each working end touches (in
    // points) and the sounds come from the placement table. Every dust
    // piece, injury, pimple and bug is wider than the widths, so a tool held
    // just beside one leaves it alone.
    namespace place = placement::mouth_inspection;
    // Rows follow the Tool enum. Each kind is treated by exactly one tool, and the checks find the
    // marker to test by searching for that kind.
    static const std::array<ToolRow, kTools> tools = {{
        {"COTTONSTICK.png", "cottonstick_icon.png", place::kCottonSound, Dust,
         places({300, 60}, kAtFinger, kAtFinger, place::kCottonTip, place::kCottonSide)},
        {"tube.png", "tube_icon.png", place::kTubeSound, Injury,
         places({460, 60}, kAtFinger, kAtFinger, place::kTubeNozzle, place::kTubeSide)},
        {"LASER.png", "p5laser_icon.png", place::kLaserSound, Pimple,
         places({620, -60}, place::kLaserStart, place::kLaser, place::kLaserProbe, place::kLaserSide)},
        {"drillani1.png", "p5drill_icon.png", place::kDrillSound, Bug,
         places({780, 60}, place::kDrillStart, kAtFinger, place::kDrillBurr, place::kDrillSide)},
    }};
    return oneBased(tools, t);
}

}  // namespace mouth
