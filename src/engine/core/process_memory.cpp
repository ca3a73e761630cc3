#include "engine/core/process_memory.h"

#include <fstream>

#include <unistd.h>

namespace ondavel {

size_t residentMemoryBytes() {
    // Linux: the second figure of statm is the resident set, in pages.
    std::ifstream statm("/proc/self/statm");
    size_t total = 0;
    size_t resident = 0;
    if (!(statm >> total >> resident)) return 0;
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? resident * static_cast<size_t>(page) : 0;
}

}  // namespace ondavel
