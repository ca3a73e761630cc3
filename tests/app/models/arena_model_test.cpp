// The arena model: the room list's merges, the own room and its start countdown, and the order of their events.
#include "app/models/arena/arena_model.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/engine.h"

namespace ondavel {
namespace {

ArenaRoom room(int32_t id, int members, bool began = false) {
    ArenaRoom r{.roomId = id, .type = 2, .level = 1, .isBegan = began};
    for (int pos = 1; pos <= members; ++pos) r.players.push_back({.pos = pos, .avatar = pos});
    return r;
}

class ArenaModelTest : public ::testing::Test {
protected:
    ArenaModelTest() {
        const auto note = [this](std::string name) { return [this, name] { events.push_back(name); }; };
        model.addEventListener(ArenaModel::EVENT_UPDATE_ARENA_LIST, owner, [this](const ArenaListChange& change) {
            events.push_back("list " + std::to_string(change.type));
            changes.push_back(change);
        });
        model.addEventListener(ArenaModel::EVENT_JOIN_SUC, owner, note("join"));
        model.addEventListener(ArenaModel::EVENT_CANCEL_JOIN_SUC, owner, note("cancel"));
        model.addEventListener(ArenaModel::EVENT_UPDATE_JOIN_NUM, owner, note("num"));
        model.addEventListener(ArenaModel::EVENT_ARENA_BEGAN, owner,
                               [this](const int32_t& id) { events.push_back("began " + std::to_string(id)); });
        model.addEventListener(ArenaModel::EVENT_OTHER_ARENA_BEGAN, owner,
                               [this](const int32_t& id) { events.push_back("other " + std::to_string(id)); });
        model.addEventListener(ArenaModel::EVENT_GET_DOING_ARENA, owner, note("doing"));
    }

    double now() const { return clock->now(); }
    void take() { events.clear(); }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(5'000'000, 0);
    Engine engine{{.clock = clock}};
    ArenaModel model;
    Lifetime owner;
    std::vector<std::string> events;
    std::vector<ArenaListChange> changes;
};

}  // namespace

TEST_F(ArenaModelTest, MergesPushesIntoTheListAndKeepsTheOwnRoomId) {
    EXPECT_FALSE(model.isJoin());
    model.setArenaList({room(1, 1), room(2, 2)}, 0);
    EXPECT_FALSE(model.isJoin());
    EXPECT_EQ(events, (std::vector<std::string>{"list 0"}));

    model.joinSuc(2);
    take();
    // An unknown room without players changes nothing but still counts as a membership change.
    model.updateArenaInfo(room(9, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"num"}));
    model.updateArenaInfo(room(3, 1));
    model.updateArenaInfo(room(1, 3));
    EXPECT_EQ(model.getArenaList().size(), 3u);
    EXPECT_EQ(model.getArenaList()[0].players.size(), 3u);

    // Emptying the own room removes it with its old members; the own room id stays.
    take();
    model.updateArenaInfo(room(2, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"list 3", "num"}));
    ASSERT_TRUE(changes.back().data);
    EXPECT_EQ(changes.back().data->players.size(), 2u);
    EXPECT_EQ(model.getMyRoomId(), 2);
    EXPECT_EQ(model.getJoinArena(), nullptr);
    EXPECT_EQ(model.getArenaList()[1].roomId, 3);
}

TEST_F(ArenaModelTest, TheOwnRoomBeginningStartsTheCountdownBeforeTheListHearsOfIt) {
    model.setArenaList({room(4, 3), room(5, 1)}, 4);
    EXPECT_TRUE(model.isJoin());
    take();
    model.updateArenaInfo(room(4, 4, true));
    EXPECT_EQ(events, (std::vector<std::string>{"began 4", "other 4", "list 1", "num"}));
    EXPECT_DOUBLE_EQ(*model.getBeginTime(), now() + 5);
    EXPECT_EQ(model.getBeginRoomId(), 4);

    // Another room's start sets nothing; a second signal for the own room restarts the five seconds.
    take();
    clock->advance(2);
    model.arenaBegan(5);
    EXPECT_EQ(events, (std::vector<std::string>{"other 5"}));
    EXPECT_DOUBLE_EQ(*model.getBeginTime(), now() + 3);
    model.arenaBegan(4);
    EXPECT_DOUBLE_EQ(*model.getBeginTime(), now() + 5);

    model.giveUpArena();
    EXPECT_FALSE(model.isJoin());
    EXPECT_FALSE(model.getBeginTime());
    EXPECT_FALSE(model.getBeginRoomId());
}

TEST_F(ArenaModelTest, AJoinThatFindsTheRoomFullBeginsIt) {
    // The membership push came before the join's reply.
    model.setArenaList({room(6, 4)}, 0);
    take();
    model.joinSuc(6);
    EXPECT_EQ(events, (std::vector<std::string>{"join", "num", "began 6", "other 6"}));
    ASSERT_TRUE(model.getBeginTime());

    model.clearJoin();
    take();
    model.joinSuc(7);  // a room the list does not hold
    EXPECT_EQ(events, (std::vector<std::string>{"join", "num"}));
    model.cancelJoinSuc();
    EXPECT_FALSE(model.isJoin());
}

TEST_F(ArenaModelTest, OnlyARecordWithARoomIsARunningMatch) {
    EXPECT_EQ(model.getDoingArena(), nullptr);
    model.setDoingArena({.type = 2});
    EXPECT_NE(model.getDoingArena(), nullptr);
    EXPECT_FALSE(model.isDoingArena());
    EXPECT_TRUE(events.empty());
    model.setDoingArena({.roomId = 0});  // a room number, even 0, names a match
    EXPECT_TRUE(model.isDoingArena());
    EXPECT_EQ(events, (std::vector<std::string>{"doing"}));
}

}  // namespace ondavel
