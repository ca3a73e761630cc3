#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ondavel {

class ServerState;

// The arena's daily and weekly rankings. A ranking sums the scores of the matches each role finished in its period
// (the server's local day, or its week from Monday) since the period began or was last settled, beside a steady set
// of robots, so that it is never empty; ties keep roles before robots and roles by their ids. A period is settled
// when it ends, or at once by `settleNow`: its top places are kept as the last settled ranking and each role among
// them wins the prize that arena_rank_config gives the place.
class ArenaRanks {
public:
    enum Kind { DAILY = 1, WEEKLY = 2 };
    static constexpr size_t PLACES = 20;
    // The prize's delivery state: not handed over yet.
    static constexpr int32_t DOING = 1;

    struct Place {
        // 0 for a robot.
        int32_t roleId = 0;
        std::string nickname;
        int64_t score = 0;
    };
    struct Prize {
        // The settled period's last day, "year-month-day".
        std::string time;
        int32_t rankType = 0;
        int32_t pos = 0;
        std::string awardName;
        int32_t status = DOING;
    };

    explicit ArenaRanks(ServerState& state);

    // The current ranking's first PLACES places, best first, after settling the periods that ended.
    std::vector<Place> ranking(Kind kind);
    // The role's place in the last settled ranking; 0 when it had none.
    int32_t lastPos(Kind kind, int32_t roleId);
    // The name of the prize of a place; empty past the table.
    std::string prizeName(Kind kind, int32_t pos);
    // The prizes the role won, newest first.
    std::vector<Prize> prizes(int32_t roleId);
    // Settles the day and the week now; the new rankings count the matches that end after this moment.
    void settleNow();

private:
    struct Period {
        // Server clock seconds from which matches count.
        int64_t from = 0;
        std::vector<int32_t> lastPlaces;
    };

    void catchUp();
    // Ranks the matches that ended in [from, to) and gives the prizes, dated on the day before `to`.
    void settle(Kind kind, int64_t to);
    std::vector<Place> rank(Kind kind, int64_t from, int64_t to) const;
    // The start of the next period after `time`.
    int64_t periodEnd(Kind kind, int64_t time) const;
    int64_t periodStart(Kind kind, int64_t time) const;
    std::string dateOf(int64_t time) const;
    Period& period(Kind kind) { return _periods[kind == DAILY ? 0 : 1]; }

    ServerState& _state;
    std::array<Period, 2> _periods;
    std::map<int32_t, std::vector<Prize>> _prizes;
};

}  // namespace ondavel
