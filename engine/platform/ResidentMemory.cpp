#include "engine/platform/ResidentMemory.h"

#include <unistd.h>

#include <fstream>

namespace engine {

double residentMegabytes() {
    // The second field of statm is the resident size in pages.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace engine
