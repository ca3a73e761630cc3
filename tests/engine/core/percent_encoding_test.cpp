/*
 * Encodes and decodes the same pairs in both directions, then decodes malformed escapes, which
 * must come through unchanged.
 */
#include "engine/core/percent_encoding.h"

#include <gtest/gtest.h>

namespace ondavel {
namespace {

TEST(PercentEncoding, KeepsOnlyUnreservedCharacters) {
    struct Case {
        std::string text;
        const char* encoded;
    };
    // In the last case the explicit length 2 keeps the leading null byte; without it the string
    // would be empty.
    for (const auto& [text, encoded] :
         {Case{"", ""}, Case{"AZaz09-._~", "AZaz09-._~"}, Case{"a b+c&d=e/f?g#h%", "a%20b%2Bc%26d%3De%2Ff%3Fg%23h%25"},
          Case{"渔", "%E6%B8%94"}, Case{std::string("\0!", 2), "%00%21"}}) {
        EXPECT_EQ(percentEncode(text), encoded);
        EXPECT_EQ(percentDecode(encoded), text);
    }
}

TEST(PercentEncoding, DecodingLeavesWhatIsNotAnEscape) {
    EXPECT_EQ(percentDecode("a+b"), "a+b");
    EXPECT_EQ(percentDecode("100%"), "100%");
    EXPECT_EQ(percentDecode("%zz%4"), "%zz%4");
    EXPECT_EQ(percentDecode("%4a%4A"), "JJ");
}

}  // namespace
}  // namespace ondavel
