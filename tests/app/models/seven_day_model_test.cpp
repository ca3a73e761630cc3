/*
 * Gives the model a reply of three days and checks that the current day becomes 3, that one event
 * is told, and that a day outside the reply is answered with null.
 */
#include "app/models/seven_day/seven_day_model.h"

#include <gtest/gtest.h>

#include "proto/seven_day.pb.h"

namespace ondavel {

TEST(SevenDayModel, FindsOnlyTheDaysReachedAndTellsOfEachReply) {
    SevenDayModel model;
    Lifetime owner;
    int told = 0;
    model.addEventListener(SevenDayModel::EVENT_GET_INFO, owner, [&] { ++told; });
    EXPECT_EQ(model.getCurDay(), 0);
    EXPECT_EQ(model.getDayInfo(1), nullptr);

    seven_day::SevenDayInfo info;
    for (int day = 1; day <= 3; ++day) info.add_list()->set_index(day);
    model.setInfo(info);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(model.getCurDay(), 3);
    // Days count from 1, so 0 is already outside, and 4 is the first day not yet reached.
    for (int day : {0, -1, 4, 8}) EXPECT_EQ(model.getDayInfo(day), nullptr) << day;
    ASSERT_NE(model.getDayInfo(3), nullptr);
    EXPECT_EQ(model.getDayInfo(3)->index(), 3);
}

}  // namespace ondavel
