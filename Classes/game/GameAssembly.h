#pragma once
// Puts the game's parts together before the application starts: the six
// phases join the shell's scene chain, and the phase kit is given the
// shell's screen fitting, chosen patient and scenes. Every entry point (the
// desktop binary, the Android library, the test harness, the benchmarks)
// calls it once before it creates the AppDelegate; calling it again does no
// harm.
void assembleGame();
