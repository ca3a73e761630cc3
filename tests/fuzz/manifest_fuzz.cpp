// libFuzzer's entry: the update server's version manifest and its signature, as they arrive.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_entry.h"
#include "fuzz/manifest_case.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A manifest that is none and a malformed key are warnings; an error line means something else broke.
    ondavel::test::abortOnLoggedError();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ondavel::test::runManifestCase(data, size);
    return 0;
}
