#include <gtest/gtest.h>

#include "fuzz/manifest_case.h"
#include "support/fuzz_seeds.h"

namespace ondavel::test {

// Replays the manifest fuzzer's seeds through its own case, so that each runs under g++ and the sanitizers too.
TEST(ManifestCorpus, EverySeedKeepsItsPromises) {
    auto seeds = fuzzSeeds("manifest");
    EXPECT_GE(seeds.size(), 10u);
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.name);
        runManifestCase(seed.bytes.data(), seed.bytes.size());
    }
}

}  // namespace ondavel::test
