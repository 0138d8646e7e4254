#pragma once
// How much of the process's memory is resident right now, for memory
// checks and the exit report.

namespace engine {

// Megabytes (2^20 bytes) resident; 0 where the system does not tell.
double residentMegabytes();

}  // namespace engine
