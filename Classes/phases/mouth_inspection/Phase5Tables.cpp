#include "phases/mouth_inspection/Phase5Tables.h"

namespace mouth {

const TargetKind& targetKind(Kind kind) {
    static const std::array<TargetKind, kKinds> kinds = {{
        {"DUST%d.png", 3, {{{450, 450}, {900, 350}, {450, 200}}}, "Stars Explosion.plist", 2.2, kOffScreen, true},
        {"INJURY%d.png", 2, {{{150, 400}, {750, 200}}}, "Stars Explosion.plist", 2.2, kOffScreen, false},
        {"PIMPLE%d.png", 3, {{{300, 450}, {250, 250}, {700, 150}}}, "Pimple.plist", 1.0, kPimpleOffScreen, false},
        {"BUG%d.png", 4, {{{200, 600}, {650, 500}, {600, 300}, {150, 290}}}, "Bug_Blast.plist", 1.0, kOffScreen,
         false},
    }};
    return kinds[static_cast<std::size_t>(kind)];
}

engine::Color4F bugBlastColour(int bug) {
    static constexpr int bytes[4][3] = {{82, 139, 0}, {237, 65, 31}, {236, 57, 39}, {45, 70, 71}};
    const int* c = bytes[(bug >= 1 && bug <= 4 ? bug : 1) - 1];
    return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1.0f};
}

const ToolRow& tool(int t) {
    static const std::array<ToolRow, kTools> tools = {{
        {"cottonstick_btn.png", "COTTONSTICK.png", "cottonstick_icon.png", "scrab.ogg", 0, {0, 80}, {300, 60}, Dust},
        {"tube_btn.png", "tube.png", "tube_icon.png", "scrab.ogg", 0, {0, 100}, {460, 60}, Injury},
        {"laser_btn.png", "LASER.png", "p5laser_icon.png", "Laser.ogg", 250, {-180, 40}, {620, -60}, Pimple},
        {"drill_btn.png", "drillani1.png", "p5drill_icon.png", "Dril.mp3", 200, {0, 80}, {780, 60}, Bug},
    }};
    return tools[static_cast<std::size_t>((t >= 1 && t <= kTools ? t : 1) - 1)];
}

}  // namespace mouth
