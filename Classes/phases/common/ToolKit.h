#pragma once
// The tool kit: the steps that every phase's tools repeat, as verbs of
// PhaseLayer that a phase calls in the order its own tools need. There is
// no tool state machine here; the phase's handlers stay the story of each
// tool, and the kit keeps the shared steps identical everywhere.
//
// How a phase uses it:
//
//   Build: create each tool's picture, probe (a small invisible picture
//   whose box is the contact area; null when the picture's own box is
//   used) and icon, then register them with the tool's row of the phase's
//   table:  addTool(slot, {picture, probe, icon}, places); the row's
//   probeSide sizes the probe.
//
//   Pick-up (the bag button's callback, on touch-down): pickUpTool(slot)
//   plays "Click.ogg", disables the tool buttons, enables touches, sets
//   the slot's in-use flag, puts the picture at its slot (probe shown with
//   it), gives the button "empty_button.png" and the button jelly, and
//   flies the icon in. The phase then plays its tool's sound, starts its
//   animations, and so on.
//
//   Steps (build): setToolSteps(slot, {moved, ended}, space) tells what the
//   tool does with its finger's moves and lift (HeldTool.h); the frame
//   binds the tool to the finger that took it.
//
//   Move (xtTouchesMoved, or leadTouchesMoved in phase 5): noteMove(point)
//   first (the return delay follows the finger); in the figure phases
//   followFinger(point, leaning) for the pupils and the lean; then
//   moveHeldTool(), which runs the held tool's moved step: it calls
//   placeHeldTool(slot, point) (picture and probe at their offsets from
//   the finger, probe hidden) and the phase's treatment step.
//
//   Lift (xtTouchesEnded): endHeldTool() runs the held tool's ended step,
//   which calls releaseTool(slot, how): it switches touches off,
//   glides the picture back over the return delay and waits 0.5 s, parks
//   the probe, sends the icon out, stops the sounds (unless told not to)
//   and schedules func_normal_button_jelly after the return delay. The
//   phase adds its own steps (eyes, layers) around it; in the figure
//   phases restartIdleBob() brings a layer back to its bob.
//
// Positions are reference units (RefPoint, Layout.h) unless said otherwise.
#include "phases/common/Layout.h"

namespace engine {
class Node;
}

namespace kit {

// An offset from the finger. The design gives most in reference units; a
// few are raw window points.
struct Offset {
    enum class Units { Reference, Points };
    float dX = 0, dY = 0;
    Units units = Units::Reference;
};

// One tool's row of the phase's table.
struct ToolPlaces {
    // Picked up at this spot, or, when atButton is set, at the position
    // its bag button's menu has at that moment, moved by buttonShift.
    RefPoint slot{};
    bool atButton = false;
    // The braces let tables name only the fields they need (g++ 12 warns of
    // designated initialisers that leave out a member without one).
    Offset buttonShift{};
    RefPoint returnTo{};  // where the lift glides it back
    Offset picture{};     // the picture while dragged, from the finger
    Offset probe{};       // the probe while dragged, from the finger
    // How wide the probe touches, in points; 0 keeps the probe's own size.
    float probeSide = 0;
    RefPoint iconIn{900, 150};
    RefPoint iconOut{1200, 150};
    float iconOutTime = 0.5f;
    // The pick-up also stops the button's actions and sets its selected
    // picture to "empty_button.png" (phase 1's green colour remover).
    bool emptySelectedToo = false;
};

struct ToolNodes {
    engine::Node* picture = nullptr;
    engine::Node* probe = nullptr;  // null: the picture's own box is the contact area
    engine::Node* icon = nullptr;
};

// What a lift does beyond the common steps' defaults.
struct Release {
    bool stopPicture = true;  // false: the picture keeps its animation on the way back
    bool stopSounds = true;   // false: the tool's sound is the phase's business
};

// The time a released tool takes to glide back from the finger at `at`
// (points): 0.35 s, or 0.65 s in the bottom-left corner near the bag.
float returnDelayAt(engine::Vec2 at);
// The point `at` moved by an offset.
engine::Vec2 offsetFrom(engine::Vec2 at, Offset d);
// Gives a probe a contact area `side` points across. A probe's picture is a
// few transparent pixels, so its scale, not its pixels, sets the area.
void sizeProbe(engine::Node* probe, float side);

}  // namespace kit
