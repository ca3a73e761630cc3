#include <gtest/gtest.h>

#include "fuzz/frame_case.h"
#include "support/fuzz_seeds.h"

namespace ondavel::test {

// Replays the frame fuzzer's seeds through its own case, so that each runs under g++ and the sanitizers too.
TEST(FrameCorpus, EverySeedRunsCleanly) {
    auto seeds = fuzzSeeds("frame");
    EXPECT_GE(seeds.size(), 10u);
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.name);
        runFrameCase(seed.bytes.data(), seed.bytes.size());
    }
}

}  // namespace ondavel::test
