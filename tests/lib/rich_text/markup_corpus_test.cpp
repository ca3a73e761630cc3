#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "fuzz/markup_case.h"
#include "support/paths.h"

namespace ondavel {

// Replays the fuzzer's corpus through its own entry, so that every case runs without clang too.
TEST(MarkupCorpus, EveryCaseKeepsItsPromises) {
    Engine engine;
    test::prepareMarkupFrames();
    size_t cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(test::sourceDir() / "tests/fuzz/corpus/markup")) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string markup{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        SCOPED_TRACE(entry.path().filename().string());
        test::runMarkupCase(markup);
        engine.endFrame();
        ++cases;
    }
    EXPECT_GE(cases, 10u);
}

}  // namespace ondavel
