// libFuzzer's entry: bytes from the game server through the session's frame decoder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "fuzz/frame_case.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace ondavel;
    // Bad frames are warnings; an error line means something else broke.
    Log::setThreshold(LogLevel::error);
    Log::setSink([](LogLevel level, std::string_view) {
        if (level == LogLevel::error) std::abort();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ondavel::test::runFrameCase(data, size);
    return 0;
}
