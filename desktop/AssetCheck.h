#pragma once
#include <string>

namespace desktop {

// Loads every asset listed in the manifest through the engine; prints the
// counts and every missing or broken asset. Returns 0 when all load.
int checkAssets(const std::string& resourceRoot);

}  // namespace desktop
