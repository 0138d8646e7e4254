/*
 * Forwards each query to the shell's own state and functions.
 */
#include "shell/ShellSurroundings.h"

#include "shell/GameState.h"
#include "shell/SceneChain.h"
#include "shell/ScreenFitting.h"

engine::Size ShellSurroundings::window() const {
    return ScreenFitting::window();
}

int ShellSurroundings::patient() const {
    return select_char;
}

engine::Scene* ShellSurroundings::buildScene(SceneId id) const {
    // The leading :: picks the free function; without it the method would call itself.
    return ::buildScene(id);
}
