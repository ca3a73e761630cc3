#include <gtest/gtest.h>

#include "fuzz/web_reply_case.h"
#include "support/fuzz_seeds.h"

namespace ondavel::test {

// Replays the web reply fuzzer's seeds through its own case, so that each runs under g++ and the sanitizers too.
TEST(WebReplyCorpus, EverySeedKeepsItsPromises) {
    auto seeds = fuzzSeeds("web_reply");
    EXPECT_GE(seeds.size(), 10u);
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.name);
        runWebReplyCase(ByteView(seed.bytes).text());
    }
}

}  // namespace ondavel::test
