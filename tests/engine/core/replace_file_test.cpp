/*
 * Writes files through replaceFile() in scratch folders and looks at what is left on disk: the
 * contents, the permissions and the number of directory entries. The entry count is what reveals a
 * temporary file left behind, after success as well as after failure.
 */
#include "engine/core/replace_file.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "support/captured_log.h"
#include "support/paths.h"

namespace ondavel {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ReplaceFile, ReplacesTheWholeFileAndLeavesNothingBeside) {
    auto dir = test::scratchDir();
    auto path = dir / "settings.json";
    ASSERT_TRUE(replaceFile(path, "a much longer first version"));
    // A shorter second version would show any tail left over from the first.
    ASSERT_TRUE(replaceFile(path, "short"));
    EXPECT_EQ(contents(path), "short");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0644));
}

TEST(ReplaceFile, KeepsAKeyFromOthers) {
    auto path = test::scratchDir() / "secret.key";
    ASSERT_TRUE(replaceFile(path, "k", FileAccess::ownerOnly));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(ReplaceFile, AFailureWarnsAndLeavesNoTemporaryFile) {
    auto dir = test::scratchDir();
    test::CapturedLog log;
    // The parent folder does not exist, and replaceFile() does not create it.
    EXPECT_FALSE(replaceFile(dir / "missing" / "file", "x"));
    EXPECT_EQ(log.warnings().size(), 1U);

    // A folder in the way cannot be renamed over, and the temporary file must not stay behind.
    fs::create_directory(dir / "taken");
    EXPECT_FALSE(replaceFile(dir / "taken", "x"));
    // The one entry is the folder itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace ondavel
