#include <gtest/gtest.h>

#include "engine/engine.h"
#include "fuzz/markup_case.h"
#include "support/fuzz_seeds.h"

namespace ondavel {

// Replays the fuzzer's corpus through its own entry, so that every case runs without clang too.
TEST(MarkupCorpus, EveryCaseKeepsItsPromises) {
    Engine engine;
    test::prepareMarkupFrames();
    auto seeds = test::fuzzSeeds("markup");
    EXPECT_GE(seeds.size(), 10u);
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.name);
        test::runMarkupCase(ByteView(seed.bytes).text());
        engine.endFrame();
    }
}

}  // namespace ondavel
