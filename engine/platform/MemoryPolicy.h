#pragma once
// How the process asks the C library for memory.

namespace engine {

// Big blocks (decoded pictures, the music's decode-ahead buffers, a
// decoder's tables) are mapped from the system one by one and handed back
// when freed. glibc otherwise raises that threshold after the first big
// block is freed and serves the next ones from its heap, where each new
// music start or picture decode lands in a fresh place and the heap grows
// by the size of the holes left behind. The director calls it after its
// first frame; safe to call again.
void applyMemoryPolicy();

// Hands the free pages inside the C library's heap back to the system (a
// scene's worth of freed nodes, actions and decoder state leaves holes that
// stay resident otherwise). Takes about a millisecond; for scene changes,
// not for every frame.
void returnFreeMemory();

}  // namespace engine
