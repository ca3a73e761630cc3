/*
 * Checks base64 in both directions, on short known pairs, on a long random buffer and on malformed
 * text that must decode to nothing.
 */
#include "engine/core/base64.h"

#include <gtest/gtest.h>

#include "engine/core/crypto.h"

namespace ondavel {
namespace {

TEST(Base64, EncodesAndDecodesTheStandardAlphabetWithPadding) {
    struct Case {
        const char* bytes;
        const char* text;
    };
    for (auto [bytes, text] : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                               Case{"foob", "Zm9vYg=="}, Case{"\xfb\xff", "+/8="}}) {
        EXPECT_EQ(base64Encode(bytes), text);
        auto decoded = base64Decode(text);
        // Empty text is valid and yields an empty value, not a failure. The assertion also guards
        // the dereference below.
        ASSERT_TRUE(decoded) << text;
        EXPECT_EQ(ByteView(*decoded).text(), bytes);
    }
}

TEST(Base64, RoundTripsLongBinary) {
    // Longer than one of the encoder's chunks, and not a whole number of groups.
    Bytes bytes = secureRandomBytes((3 << 20) + 7);
    std::string text = base64Encode(bytes);
    // Every started group of 3 bytes becomes 4 characters: 3145735 bytes make 1048579 groups and
    // 4194316 characters, the last group holding a single byte.
    EXPECT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
    EXPECT_EQ(base64Decode(text), bytes);
}

TEST(Base64, RefusesAnythingButPaddedBase64) {
    for (const char* text :
         {"Zg", "Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Z=g=", " Zm9v", "Zm9v\n", "Zm 9v", "Zm9!", "Zm9v-_=="})
        EXPECT_FALSE(base64Decode(text)) << text;
}

}  // namespace
}  // namespace ondavel
