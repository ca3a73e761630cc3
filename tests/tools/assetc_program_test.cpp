// The builder as the build runs it: a bad source stops the build with the file, the line and what is wrong.
#include <gtest/gtest.h>

#include "assetc/process.h"
#include "support/paths.h"
#include "tools/fixtures.h"

namespace ondavel::assetc {
namespace {

using test::writeFixture;

// Runs the built program as a child process with a full command line, so that its arguments, its
// result and its error text are tested together.
TEST(AssetcProgram, ABadLayoutFailsTheBuildWithItsLine) {
    auto dir = ondavel::test::scratchDir();
    // The frame list and the text table are both sound and hold one entry each, so a failure can
    // only come from the layout.
    auto frames = writeFixture(dir, "common.frames",
                               R"({"atlas":"ui/common/common","name":"common/btn.png","scale":2.0,"size":[8,8]})"
                               "\n");
    auto texts = writeFixture(dir, "lang_cn.json", "{\n\"shop.title\": \"商城\"\n}\n");
    struct Case {
        const char* element;
        const char* message;
    };
    const Case cases[] = {
        {R"(<ImageView image="common/btn.png">)", "shop.xml:3: malformed XML"},
        {R"(<ImageView image="common/nowhere.png"/>)", "shop.xml:2: image=\"common/nowhere.png\": no art manifest"},
        {R"(<Text textKey="shop.missing"/>)", "shop.xml:2: textKey=\"shop.missing\": the text table has no such key"},
    };
    for (const auto& c : cases) {
        auto layout = writeFixture(dir, "shop.xml", std::string("<layout>\n  ") + c.element + "\n</layout>\n");
        auto out = dir / "ui/shop.csb";
        RunResult result = runProgram({ONDAVEL_ASSETC, "layout", layout.string(), "--name", "shop", "--texts",
                                       texts.string(), "--frames", frames.string(), "--out", out.string()});
        EXPECT_FALSE(result.ok) << c.element;
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << c.element << " -> " << result.errors;
        // The cases share one output path, so a file left by an earlier case would show here too.
        EXPECT_FALSE(std::filesystem::exists(out)) << "nothing is written for a bad layout";
    }
}

}  // namespace
}  // namespace ondavel::assetc
