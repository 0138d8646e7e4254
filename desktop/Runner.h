#pragma once
#include "Options.h"

namespace desktop {

// Exit codes: 0 done; 1 the game or its window could not start; 2 a bad
// command line, script line or resources folder; 3 a script step failed;
// 4 a strict run met an error line; 5 no display to open a window on.
inline constexpr int kExitNoDisplay = 5;

// Sets up folders, logging and the engine, then runs the game: a script,
// the asset check or an interactive window. Returns the exit code.
int run(const Options& options);

}  // namespace desktop
