/*
 * Checks how frame catalogues become one index of atlases and loose image folders. Each test
 * writes small catalogues, one JSON object a line, into a scratch folder and passes their paths to
 * buildFrameIndex. The first compares the whole output text, and the second looks for the file and
 * line in the refusals.
 */
#include "assetc/frame_index.h"

#include <gtest/gtest.h>

#include "support/paths.h"
#include "tools/fixtures.h"

namespace ondavel::assetc {
namespace {

using test::writeFixture;

TEST(FrameIndex, ListsEachAtlasWithItsFramesAndEachImageFolderWithItsScale) {
    auto dir = ondavel::test::scratchDir();
    auto common = writeFixture(dir, "common.frames",
                               R"({"atlas":"ui/common/common","name":"common/b.png","scale":2.0,"size":[1,1]})"
                               "\n"
                               R"({"atlas":"ui/common/common","name":"common/a.png","scale":2.0,"size":[1,1]})"
                               "\n");
    auto icons = writeFixture(dir, "icon.frames",
                              R"({"name":"icon/gold.png","scale":2.0,"size":[40,40]})"
                              "\n"
                              R"({"name":"icon/chest.png","scale":2.0,"size":[70,70]})"
                              "\n"
                              R"({"atlas":"anim/effects","name":"spark.png","scale":2.0,"size":[8,8]})"
                              "\n");
    // Atlases come out sorted by name, as do the frames within one: common/a.png precedes
    // common/b.png although it was written second. The two icon pictures name no atlas, so they
    // fold into one folder line.
    EXPECT_EQ(buildFrameIndex({common, icons}),
              R"({"atlas":"anim/effects.plist","frames":["spark.png"]})"
              "\n"
              R"({"atlas":"ui/common/common.plist","frames":["common/a.png","common/b.png"]})"
              "\n"
              R"({"folder":"icon","scale":2.0})"
              "\n");
}

TEST(FrameIndex, RefusesAFolderAtTwoScalesAndABrokenCatalogue) {
    auto dir = ondavel::test::scratchDir();
    auto mixed = writeFixture(dir, "mixed.frames",
                              R"({"name":"icon/a.png","scale":2.0,"size":[1,1]})"
                              "\n"
                              R"({"name":"icon/b.png","scale":1.0,"size":[1,1]})"
                              "\n");
    EXPECT_NE(
        test::sourceError([&] { buildFrameIndex({mixed}); }).find("mixed.frames:2: icon/b.png is drawn at scale 1"),
        std::string::npos);
    auto broken = writeFixture(dir, "broken.frames", "{\"name\":\n");
    EXPECT_NE(test::sourceError([&] { buildFrameIndex({broken}); }).find("broken.frames:1: not a frame catalogue"),
              std::string::npos);
}

}  // namespace
}  // namespace ondavel::assetc
