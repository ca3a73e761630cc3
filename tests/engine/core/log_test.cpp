/*
 * Checks that logError() is counted and collected while logWarning() is not, and that require()
 * throws its message only for a false condition.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "support/logged_errors.h"

namespace ondavel {

TEST(Log, ErrorsAreCountedAndCollected) {
    // The count may already be above zero, so only its growth is compared.
    int before = Log::errorCount();
    test::ExpectLoggedErrors errors;
    logError("seat {} is outside 1 to 4", 7);
    logWarning("not an error");
    EXPECT_EQ(Log::errorCount(), before + 1);
    ASSERT_EQ(errors.lines().size(), 1U);
    EXPECT_TRUE(errors.contains("seat 7"));
}

TEST(Require, ThrowsItsMessage) {
    EXPECT_NO_THROW(require(true, "never"));
    try {
        require(false, "view name[NOPE] is invalid");
        FAIL();
    } catch (const ProgramError& e) {
        EXPECT_STREQ(e.what(), "view name[NOPE] is invalid");
    }
}

}  // namespace ondavel
