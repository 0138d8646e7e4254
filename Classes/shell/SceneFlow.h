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
// Phases 1 to 5: Next. The following phase slides in from the right.
void phaseNext(int phase);
// Phases 2, 3, 4, 6: Menu. Patient selection slides in from the left.
void phaseMenu();
// Any phase: back key. Patient selection at once; phases 2 to 6 stop the
// sound effects first, phase 1 leaves them playing.
void phaseBackKey(int phase);

}  // namespace SceneFlow
