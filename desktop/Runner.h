#pragma once
#include "Options.h"

namespace desktop {

// Sets up folders, logging and the engine, then runs the game: a script,
// the asset check or an interactive window. Returns the exit code.
int run(const Options& options);

}  // namespace desktop
