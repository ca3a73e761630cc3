// libFuzzer's entry: markup through the parser to the laid-out label.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/engine.h"
#include "fuzz/fuzz_entry.h"
#include "fuzz/markup_case.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Faults in markup are warnings; an error line means something else broke.
    using namespace ondavel;
    test::abortOnLoggedError();
    static auto engine = std::make_unique<Engine>();
    test::prepareMarkupFrames();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ondavel::test::runMarkupCase(ondavel::test::fuzzText(data, size));
    // Removed nodes wait for the end of the frame.
    ondavel::engine().endFrame();
    return 0;
}
