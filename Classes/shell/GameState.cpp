/*
 * Defines two game-wide globals and resets them together with the bridge's ScalePixels.
 */
#include "shell/GameState.h"

int music = GameState::kInitialMusic;
int select_char = GameState::kInitialSelectChar;

void GameState::resetForNewProcess() {
    music = kInitialMusic;
    select_char = kInitialSelectChar;
    ScalePixels = kInitialScalePixels;
}
