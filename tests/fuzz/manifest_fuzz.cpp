// libFuzzer's entry: the update server's version manifest and its signature, as they arrive.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "fuzz/manifest_case.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace ondavel;
    // A manifest that is none and a malformed key are warnings; an error line means something else broke.
    Log::setThreshold(LogLevel::error);
    Log::setSink([](LogLevel level, std::string_view) {
        if (level == LogLevel::error) std::abort();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ondavel::test::runManifestCase(data, size);
    return 0;
}
