// libFuzzer's entry: markup through the parser to the laid-out label.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "fuzz/markup_case.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace ondavel;
    // Faults in markup are warnings; an error line means something else broke.
    Log::setThreshold(LogLevel::error);
    Log::setSink([](LogLevel level, std::string_view) {
        if (level == LogLevel::error) std::abort();
    });
    static auto engine = std::make_unique<Engine>();
    test::prepareMarkupFrames();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ondavel::test::runMarkupCase(std::string_view(reinterpret_cast<const char*>(data), size));
    // Removed nodes wait for the end of the frame.
    ondavel::engine().endFrame();
    return 0;
}
