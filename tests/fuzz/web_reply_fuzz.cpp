// libFuzzer's entry: a web API reply's body through the client's readers.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_entry.h"
#include "fuzz/web_reply_case.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A malformed entry is a warning; an error line means something else broke.
    ondavel::test::abortOnLoggedError();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ondavel::test::runWebReplyCase(ondavel::test::fuzzText(data, size));
    return 0;
}
