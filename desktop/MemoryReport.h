#pragma once
// One log line with what the run holds now: resident memory, the texture
// cache (its size and count) and the scenes alive. Written at the end of a
// script and by its `memory` command, for the memory checks and the long
// runs: "memory: resident 101.3 MB, textures 5.2 MB in 16, scenes 1".
namespace desktop {

void logMemory();

}  // namespace desktop
