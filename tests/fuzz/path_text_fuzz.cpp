// libFuzzer's entry: path text through the path editor's reader and the fish path table's.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "fuzz/path_text_case.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace ondavel;
    // Nothing here logs an error; a line of one means something broke.
    Log::setThreshold(LogLevel::error);
    Log::setSink([](LogLevel level, std::string_view) {
        if (level == LogLevel::error) std::abort();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ondavel::test::runPathTextCase(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
