#include "lib/word_filter/word_filter.h"

#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "support/captured_log.h"
#include "support/paths.h"

namespace ondavel {
namespace {

class WordFilterTest : public ::testing::Test {
protected:
    WordFilterTest() { engine.files().addSearchPath(folder); }

    // A filter over `list`, written where the game keeps it.
    WordFilter loaded(const std::string& list) {
        std::filesystem::create_directories(folder / "misc");
        std::ofstream(folder / "misc" / "word_filter.dat", std::ios::binary) << list;
        WordFilter filter;
        filter.init();
        return filter;
    }

    Engine engine;
    const std::filesystem::path folder = test::scratchDir();
};

const std::optional<std::string> rejected;

}  // namespace

TEST_F(WordFilterTest, MasksShorterPhrasesFirstAndRejectsHighlySensitiveOnes) {
    struct Case {
        std::string list;
        std::string input;
        std::optional<std::string> filtered;
        bool valid;
        int rejection = WordFilter::HIGHLY_SENSITIVE_LEVEL;
    };
    const Case cases[] = {
        {"ab|1", "xABy", "x**y", false},  // case folded
        {"ab|1", "abab", "****", false},  // matches of one pass never overlap
        {"ab|1", "aba", "**a", false},
        {"ab|1\nabc|3", "abc", "**c", false},  // the shorter pass hides the longer phrase
        {"abc|3", "xabcx", rejected, false},
        {"abc|5", "xabcx", "x***x", false, 6},
        {"ab|0", "ab", "ab", false},  // level 0: invalid, yet never masked
        {"ab|-2", "xaby", "xaby", false},
        {"ab|1", "a", "a", true},  // too short to hold anything
        {"ab|1", "", "", true},
        {"a|1\nabcdefghijklmnopqrstu|1", "abcdefghijklmnopqrstu", "abcdefghijklmnopqrstu", true},  // 1 and 21
        {"abcdefghijklmnopqrst|1", "-abcdefghijklmnopqrst-", "-********************-", false},     // 20
        {"王八|1", "你这个王八蛋", "你这个**蛋", false},  // by characters, not bytes
        {"王八蛋|3", "你这个王八蛋", rejected, false},
        {"王八|1\n王八蛋|3", "王八蛋", "**蛋", false},
        {"ÄB|1", "äb", "äb", true},  // only A to Z fold
        {"ÄB|1", "xÄby", "x**y", false},
        {"bad guy|2", "a BAD GUY!", "a *******!", false},  // spaces are part of a phrase
        {"ab|1",
         "a\xff"
         "b",
         "a\xff"
         "b",
         true},  // an invalid byte is a character of its own
        {"a\xff|1", "xa\xffy", "x**y", false},
        {"\xe7\x8e|1", "\xe7\x8e", "**", false},  // a truncated sequence: two characters
        {"ab|1",
         "\xe7\x8e"
         "ab",
         "\xe7\x8e**", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list + " / " + c.input);
        const WordFilter filter = loaded(c.list);
        EXPECT_EQ(filter.filter(c.input, c.rejection), c.filtered);
        EXPECT_EQ(filter.isValid(c.input), c.valid);
    }
}

TEST_F(WordFilterTest, MasksWithTheGivenTextOncePerCharacter) {
    const WordFilter filter = loaded("王八|1\nxy|2");
    EXPECT_EQ(filter.filter("王八xy", 3, "#"), "####");
    EXPECT_EQ(filter.filter("王八xy", 3, "[]"), "[][][][]");
    EXPECT_EQ(filter.filter("王八xy", 2, "#"), rejected);
}

TEST_F(WordFilterTest, SkipsDamagedLinesWithOneWarningAndKeepsTheRest) {
    test::CapturedLog log;
    const WordFilter filter = loaded(
        "nobar\n"
        "empty|\n"
        "|1\n"
        "two|bars|1\n"
        "word|high\n"
        "half|1x\n"
        "\n"
        "spaced| 2 \r\n"
        "crlf|1\r\n"
        "again|1\n"
        "again|0\n"
        "last|1");
    EXPECT_EQ(log.warnings().size(), 1U);
    EXPECT_TRUE(log.contains("6 malformed lines")) << log.warnings().front();
    EXPECT_TRUE(log.contains("line 1"));

    for (const char* skipped : {"nobar", "empty", "two", "bars", "word", "half"})
        EXPECT_TRUE(filter.isValid(skipped)) << skipped;
    EXPECT_EQ(filter.filter("spaced crlf last"), "****** **** ****");
    EXPECT_FALSE(filter.isValid("again"));
    EXPECT_EQ(filter.filter("again"), "again");  // the last line of a phrase gives its level
}

TEST_F(WordFilterTest, WithoutAListEveryTextPasses) {
    WordFilter filter = loaded("ab|1");
    filter.init("misc/absent.dat");
    EXPECT_TRUE(filter.isValid("ab"));
    EXPECT_EQ(filter.filter("ab"), "ab");
}

}  // namespace ondavel
