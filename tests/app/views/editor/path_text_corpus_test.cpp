#include <gtest/gtest.h>

#include "fuzz/path_text_case.h"
#include "support/fuzz_seeds.h"

namespace ondavel::test {

// Replays the path text fuzzer's seeds through its own case, so that each runs under g++ and the sanitizers too.
TEST(PathTextCorpus, EverySeedKeepsItsPromises) {
    auto seeds = fuzzSeeds("path_text");
    EXPECT_GE(seeds.size(), 10u);
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.name);
        runPathTextCase(ByteView(seed.bytes).text());
    }
}

}  // namespace ondavel::test
