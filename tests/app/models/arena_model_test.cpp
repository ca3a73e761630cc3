#include "app/models/arena/arena_model.h"

#include <gtest/gtest.h>

#include "proto/catch_fish.pb.h"

namespace ondavel {

TEST(ArenaModel, OnlyARecordWithARoomIsARunningMatch) {
    ArenaModel model;
    Lifetime owner;
    int told = 0;
    model.addEventListener(ArenaModel::EVENT_GET_DOING_ARENA, owner, [&] { ++told; });
    EXPECT_FALSE(model.isDoingArena());

    catch_fish::DoingArena none;
    none.set_type(1);
    model.setDoingArena(none);
    EXPECT_NE(model.getDoingArena(), nullptr);
    EXPECT_FALSE(model.isDoingArena());
    EXPECT_EQ(told, 0);

    catch_fish::DoingArena running;
    running.set_room_id(0);  // a room number, even 0, names a match
    model.setDoingArena(running);
    EXPECT_TRUE(model.isDoingArena());
    EXPECT_EQ(told, 1);
}

}  // namespace ondavel
