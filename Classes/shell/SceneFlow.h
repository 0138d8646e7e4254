#pragma once
// The moves between the scenes, in one place. Every move builds a new
// instance of its target; presented moves last 1.0 s; the splash's touch
// and the back keys replace the scene at once.
namespace SceneFlow {

inline constexpr float kMoveDuration = 1.0f;

// Splash: a touch ends on play. The main menu at once.
void splashPlay();
// Main menu: play pressed. Patient selection, progress from the centre.
void mainMenuPlay();
// Patient selection: a patient was chosen (after the selection delay).
// Phase 1 slides in from the right.
void patientChosen();
// Patient selection: the back picture. A patient selection with a fade and,
// in the same frame, the main menu with the progress transition; the second
// wins, but the first is built (and makes its host calls) all the same.
void levelBackPicture();
// Patient selection: back key. Effects stopped, the main menu at once.
void levelBackKey();
// The phases' Next, Menu and back key are driven by each phase's frame
// table (phases/frame/PhaseFrameTable.h).

}  // namespace SceneFlow
