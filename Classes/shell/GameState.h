#pragma once
// The game-wide state. None of it is saved: every start of the process
// begins with sound on, no patient and an unsqueezed screen.
#include "bridge/BannerState.h"

// 1 sound on, 0 sound off.
extern int music;
// The patient: 1 hippo, 2 elephant, 3 frog, 4 giraffe; 0 before a choice.
extern int select_char;
// ScalePixels, the host's banner value plus one, lives with the banner
// squeeze in the bridge (bridge/BannerState.h).

namespace GameState {
inline constexpr int kInitialMusic = 1;
inline constexpr int kInitialSelectChar = 0;
inline constexpr float kInitialScalePixels = BannerState::kInitialScalePixels;
// Puts every value back to its start-of-process value (a new process in
// tests that boot the game more than once).
void resetForNewProcess();
}  // namespace GameState
