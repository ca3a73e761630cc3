// libFuzzer's entry: path text through the path editor's reader and the fish path table's.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_entry.h"
#include "fuzz/path_text_case.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Nothing here logs an error; a line of one means something broke.
    ondavel::test::abortOnLoggedError();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ondavel::test::runPathTextCase(ondavel::test::fuzzText(data, size));
    return 0;
}
