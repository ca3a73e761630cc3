/*
 * Checks that localTime clamps seconds beyond the calendar to year 1 or 9999 and reads NaN as
 * 1970.
 */
#include "app/utils/local_time.h"

#include <limits>

#include <gtest/gtest.h>

namespace ondavel {
namespace {

TEST(LocalTime, ReadsATimeBeyondTheCalendarAsItsNearestEnd) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        double seconds;
        int year;
    } cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), 1970}, {inf, 9999}, {-inf, 1}, {9.2e18, 9999}, {-9.2e18, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(localTime(c.seconds, 0).year, c.year);
    }
    // 1700000000 is 22:13:20 UTC on 14 November 2023; eight hours more give 06:13:20 on the 15th.
    const LocalTime known = localTime(1700000000.5, 8 * 3600);
    EXPECT_EQ(known.year, 2023);
    EXPECT_EQ(known.month, 11);
    EXPECT_EQ(known.day, 15);
    EXPECT_EQ(known.hour, 6);
    EXPECT_EQ(known.minute, 13);
    EXPECT_EQ(known.second, 20);
}

}  // namespace
}  // namespace ondavel
