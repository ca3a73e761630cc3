// Linked into every fuzz program: the log stays quiet, as bad input is logged by design, but a logged error is a
// finding, as it would fail a test. The log prints the line before the sink sees it.
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ondavel::Log::setThreshold(ondavel::LogLevel::error);
    ondavel::Log::setSink([](ondavel::LogLevel level, std::string_view) {
        if (level == ondavel::LogLevel::error) std::abort();
    });
    return 0;
}
