// libFuzzer's entry: a web API reply's body through the client's readers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "fuzz/web_reply_case.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace ondavel;
    // A malformed entry is a warning; an error line means something else broke.
    Log::setThreshold(LogLevel::error);
    Log::setSink([](LogLevel level, std::string_view) {
        if (level == LogLevel::error) std::abort();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ondavel::test::runWebReplyCase(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
