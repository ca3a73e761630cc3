/*
 * Checks the functions that turn activity times and amounts into display text: dates, time left,
 * countdowns, marks inside content, and shortened numbers. They work from their arguments alone as
 * far as time goes, so no clock is set and no server is asked. The tests with worded dates or
 * times create an AppFixture first; the countdown and amount tests do without one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/models/activity/activity_time_info.h"
#include "app/models/activity/activity_time_text.h"
#include "app/utils/display_text.h"
#include "support/app/app_fixture.h"

namespace ondavel::test {
namespace {

// Zone offsets in seconds, passed in explicitly so that the expected dates do not depend on the
// machine's own zone.
constexpr int UTC = 0;
constexpr int JAKARTA = 7 * 3600;

TEST(ActivityTextTest, DatesAreDayMonthAndYearInTheDevicesZone) {
    AppFixture app;
    EXPECT_EQ(formatYNTime(1493370000, 1493470000, UTC), "28 Apr 2017/29 Apr 2017");
    // 2017-04-28 09:00 UTC is already the 28th in Jakarta; 23:30 UTC on the 30th is May there.
    EXPECT_EQ(formatYNTime(1493370000, 1493595000, JAKARTA), "28 Apr 2017/01 May 2017");
}

TEST(ActivityTextTest, TheTimeLeftNamesOnlyTheNonZeroPartsButAlwaysTheSeconds) {
    AppFixture app;
    // A zero part is left out even between two others: 86400 + 61 has no hours. Seconds appear
    // even at 0, and a fraction is cut, so 5.9 reads as 5.
    const std::vector<std::pair<double, std::string>> cases = {{59, "59秒"},
                                                               {3600, "1小时0秒"},
                                                               {86400 + 61, "1天1分1秒"},
                                                               {2 * 86400 + 3 * 3600 + 4 * 60 + 5.9, "2天3小时4分5秒"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(formatCNLeftTime(seconds), text) << seconds;
}

TEST(ActivityTextTest, ContentMarksAreFilledOneKindOnly) {
    AppFixture app;
    // 2017-04-28 and 2017-04-29 in UTC; a day, an hour and one second left.
    const ActivityTimeInfo window{.activityId = 1, .sTime = 1493370000, .eTime = 1493470000, .leftTime = 90001};
    EXPECT_EQ(replaceContentTime("<font>{date}</font>", &window, UTC), "<font>2017年4月28日-2017年4月29日</font>");
    // Each occurrence of the mark is filled, not just the first.
    EXPECT_EQ(replaceContentTime("{leftTime}|{leftTime}", &window, UTC), "1天1小时1秒|1天1小时1秒");
    // When both marks are present, the date wins and the other stays as written.
    EXPECT_EQ(replaceContentTime("{date} {leftTime}", &window, UTC), "2017年4月28日-2017年4月29日 {leftTime}");
    EXPECT_EQ(replaceContentTime("from %s on", &window, UTC), "from %s on");
    // Without a window the text comes back unchanged.
    EXPECT_EQ(replaceContentTime("{date}", nullptr, UTC), "{date}");
}

TEST(ActivityTextTest, ACountdownIsAClockOfHoursMinutesAndSeconds) {
    EXPECT_EQ(formatLeftTime(0), "00:00:00");
    EXPECT_EQ(formatLeftTime(59.9), "00:00:59");
    EXPECT_EQ(formatLeftTime(3 * 3600 + 25 * 60 + 7), "03:25:07");
    // Hours are not turned into days and may grow past two digits.
    EXPECT_EQ(formatLeftTime(100 * 3600), "100:00:00");
    // A countdown that has run out stays at zero.
    EXPECT_EQ(formatLeftTime(-5), "00:00:00");
}

TEST(ActivityTextTest, LargeAmountsAreCountedInTenThousandsFromTheThreshold) {
    EXPECT_EQ(indentNum(99999), "99999");
    // Without a threshold even a large amount keeps all its digits.
    EXPECT_EQ(indentNum(5000000), "5000000");
    EXPECT_EQ(indentNum(99999, 100000, "万"), "99999");
    EXPECT_EQ(indentNum(100000, 100000, "万"), "10万");
    EXPECT_EQ(indentNum(125000, 100000, "万"), "12.5万");
    // 12.9999 is cut to one decimal, not rounded up to 13.
    EXPECT_EQ(indentNum(129999, 100000, "万"), "12.9万");
}

}  // namespace
}  // namespace ondavel::test
