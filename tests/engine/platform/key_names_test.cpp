/*
 * Round-trips a sample of keys through keyName and parseKeyName, then checks that parsing ignores
 * case and answers Key::unknown for unfamiliar names.
 */
#include <gtest/gtest.h>

#include "engine/platform/input.h"

namespace ondavel {

TEST(KeyNames, RoundTripAndIgnoreCase) {
    // A new key is tested only once listed here.
    for (Key key : {Key::back, Key::escape, Key::enter, Key::del, Key::f6, Key::f9, Key::f12, Key::v, Key::shift,
                    Key::ctrl, Key::alt})
        EXPECT_EQ(parseKeyName(keyName(key)), key) << keyName(key);
    EXPECT_EQ(parseKeyName("F9"), Key::f9);
    EXPECT_EQ(parseKeyName("Back"), Key::back);
    EXPECT_EQ(parseKeyName("nosuchkey"), Key::unknown);
    EXPECT_EQ(parseKeyName(""), Key::unknown);
    EXPECT_EQ(keyName(Key::unknown), "unknown");
}

}  // namespace ondavel
