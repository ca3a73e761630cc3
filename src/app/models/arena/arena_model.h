#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/models/arena/arena_gold.h"
#include "app/models/arena/arena_list_change.h"
#include "app/models/arena/arena_over_item.h"
#include "app/models/arena/arena_player_state.h"
#include "app/models/arena/arena_rank_award_item.h"
#include "app/models/arena/arena_rank_list.h"
#include "app/models/arena/arena_record_item.h"
#include "app/models/arena/arena_room.h"
#include "app/models/arena/doing_arena.h"
#include "app/models/model_base.h"

namespace ondavel {

// The arena as the player sees it for the whole login: the room list, the room he waits in, the start countdown of
// that room, the running match reported at login, and whether the lobby opens again with the next normal room.
class ArenaModel : public ModelBase {
public:
    enum Type { TYPE_GOLD = 1, TYPE_TREASURE = 2 };
    // The kinds of EVENT_UPDATE_ARENA_LIST.
    enum ListChange { LIST_INIT = 0, LIST_CHANGE = 1, LIST_ADD = 2, LIST_REMOVE = 3 };
    // Whether a rank prize was delivered.
    enum State { DOING = 1, FINISHED = 2 };

    static constexpr int PLAYER_COUNT = 4;
    // Seconds from the signal that the own room began to the match.
    static constexpr double BEGIN_DELAY = 5;

    static constexpr ModelEvent<ArenaListChange> EVENT_UPDATE_ARENA_LIST{"EVENT_UPDATE_ARENA_LIST"};
    static constexpr ModelEvent<> EVENT_JOIN_SUC{"EVENT_JOIN_SUC"};
    static constexpr ModelEvent<> EVENT_CANCEL_JOIN_SUC{"EVENT_CANCEL_JOIN_SUC"};
    // Membership may have changed: after every merge, join, cancel and give-up.
    static constexpr ModelEvent<> EVENT_UPDATE_JOIN_NUM{"EVENT_UPDATE_JOIN_NUM"};
    // The own room began: the countdown is set. The data is the room.
    static constexpr ModelEvent<int32_t> EVENT_ARENA_BEGAN{"EVENT_ARENA_BEGAN"};
    // Any room began, the own one included.
    static constexpr ModelEvent<int32_t> EVENT_OTHER_ARENA_BEGAN{"EVENT_OTHER_ARENA_BEGAN"};
    static constexpr ModelEvent<std::vector<ArenaRecordItem>> EVENT_ARENA_RECORD_DATA{"EVENT_ARENA_RECORD_DATA"};
    // The player is in a running match.
    static constexpr ModelEvent<> EVENT_GET_DOING_ARENA{"EVENT_GET_DOING_ARENA"};
    static constexpr ModelEvent<ArenaGold> EVENT_UPDATE_ARENA_GOLD{"EVENT_UPDATE_ARENA_GOLD"};
    static constexpr ModelEvent<std::vector<ArenaOverItem>> EVENT_ARENA_OVER{"EVENT_ARENA_OVER"};
    static constexpr ModelEvent<ArenaPlayerState> EVENT_PLATER_STATE_UPDATE{"EVENT_PLATER_STATE_UPDATE"};
    static constexpr ModelEvent<ArenaRankList> EVENT_ARENA_RANK_DAY_DATA{"EVENT_ARENA_RANK_DAY_DATA"};
    static constexpr ModelEvent<ArenaRankList> EVENT_ARENA_RANK_WEEK_DATA{"EVENT_ARENA_RANK_WEEK_DATA"};
    static constexpr ModelEvent<std::vector<ArenaRankAwardItem>> EVENT_ARENA_RANK_AWARD{"EVENT_ARENA_RANK_AWARD"};

    // Replaces the list; the own room is `myRoomId` (0: none).
    void setArenaList(std::vector<ArenaRoom> rooms, int32_t myRoomId);
    // Merges one pushed room: a room without players leaves the list. The own room id stays as it is.
    void updateArenaInfo(ArenaRoom room);
    // The player now waits in `roomId`; a room already full counts as begun.
    void joinSuc(int32_t roomId);
    void cancelJoinSuc();
    void giveUpArena();
    // The room began: for the own room the countdown restarts from now.
    void arenaBegan(int32_t roomId);
    // Forgets the own room and its countdown, telling nobody.
    void clearJoin();
    void setDoingArena(DoingArena doing);

    void setArenaRecord(const std::vector<ArenaRecordItem>& items);
    void arenaOver(const std::vector<ArenaOverItem>& items);
    void updatePlayerState(const ArenaPlayerState& state);
    void updateArenaGold(const ArenaGold& gold);
    void setArenaDayRankInfo(const ArenaRankList& list);
    void setArenaWeekRankInfo(const ArenaRankList& list);
    void setArenaRankAward(const std::vector<ArenaRankAwardItem>& items);

    const std::vector<ArenaRoom>& getArenaList() const { return _rooms; }
    int32_t getMyRoomId() const { return _myRoomId; }
    bool isJoin() const { return _myRoomId != 0; }
    // The own room's record in the list; null when he waits in none or the list lacks it.
    const ArenaRoom* getJoinArena() const;
    // The clock the start countdown runs on, in seconds: the device's steady clock, which a change of the date
    // does not move.
    static double now();
    // The time of now() at which the own room's match starts; none while no countdown was set.
    std::optional<double> getBeginTime() const { return _beginTime; }
    std::optional<int32_t> getBeginRoomId() const { return _beginRoomId; }
    // Null until the first answer.
    const DoingArena* getDoingArena() const { return _doing ? &*_doing : nullptr; }
    bool isDoingArena() const { return _doing && _doing->roomId.has_value(); }
    // Set as a match's scene goes; the next normal room reads and clears it and opens the lobby.
    bool isReopenView() const { return _reopen; }
    void setReopenView(bool reopen) { _reopen = reopen; }

private:
    std::vector<ArenaRoom> _rooms;
    int32_t _myRoomId = 0;
    std::optional<double> _beginTime;
    std::optional<int32_t> _beginRoomId;
    std::optional<DoingArena> _doing;
    bool _reopen = false;
};

}  // namespace ondavel
