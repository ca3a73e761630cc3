// libFuzzer's entry: bytes from the game server through the session's frame decoder.
#include <cstddef>
#include <cstdint>

#include "fuzz/frame_case.h"
#include "fuzz/fuzz_entry.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Bad frames are warnings; an error line means something else broke.
    ondavel::test::abortOnLoggedError();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ondavel::test::runFrameCase(data, size);
    return 0;
}
