/*
 * Ranks players by the arena scores kept in their role records, per local day and per week from
 * Monday, among a fixed set of robots. No timer drives it: the public queries first call catchUp,
 * which settles each period that has ended since the last call. Settling stores the last places
 * and the prizes and moves the period's start on, so the current ranking covers only results after
 * it.
 */
#include "devserver/arena_ranks.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "config/arena_rank_config.h"
#include "devserver/role_record.h"
#include "devserver/roles.h"
#include "devserver/server_state.h"

namespace ondavel {
namespace {

constexpr int64_t DAY = 24 * 3600;
constexpr int64_t WEEK_DAYS = 7;
// 1 January 1970 was a Thursday: three days after a Monday.
constexpr int64_t EPOCH_AFTER_MONDAY = 3;

struct Robot {
    const char* nickname;
    int64_t dayScore;
};
// The steady rivals of every ranking; a week counts five of their days.
constexpr Robot ROBOTS[] = {{"深海渔夫", 96'400}, {"Nelayan Laut", 72'800}, {"浪里白条", 51'600}, {"Pelaut", 36'200},
                            {"珊瑚船长", 24'800}, {"潮汐之子", 15'400},     {"Bintang", 8'600},   {"小丑鱼", 4'200}};
constexpr int64_t ROBOT_WEEK_DAYS = 5;

// Rounds down where plain division rounds towards zero, so times before 1970 fall on the right
// day: floorDiv(-1, 7) is -1, not 0.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

}  // namespace

ArenaRanks::ArenaRanks(ServerState& state) : _state(state) {
    // Starts at the current day and week, so periods that ended before this object existed are not
    // settled.
    for (Kind kind : {DAILY, WEEKLY}) period(kind).from = periodStart(kind, _state.now());
}

int64_t ArenaRanks::periodStart(Kind kind, int64_t time) const {
    const int64_t offset = _state.clock().utcOffsetSeconds();
    const int64_t day = floorDiv(time + offset, DAY);
    // Shifts the day count so that weeks break on Mondays. Day 4, Monday 5 January 1970, gives 7 /
    // 7 * 7 - 3 = 4, its own start; day 3, the Sunday before, gives 6 / 7 * 7 - 3 = -3.
    const int64_t firstDay =
        kind == DAILY ? day : floorDiv(day + EPOCH_AFTER_MONDAY, WEEK_DAYS) * WEEK_DAYS - EPOCH_AFTER_MONDAY;
    return firstDay * DAY - offset;
}

// The end is exclusive and is also the start of the next period, which lets catchUp step from one
// end to the next.
int64_t ArenaRanks::periodEnd(Kind kind, int64_t time) const {
    return periodStart(kind, time) + (kind == DAILY ? DAY : WEEK_DAYS * DAY);
}

std::string ArenaRanks::dateOf(int64_t time) const {
    // The offset is added first and the result read as UTC, so the date follows the server clock's
    // offset and not the host's time zone.
    const auto local = static_cast<std::time_t>(time + _state.clock().utcOffsetSeconds());
    std::tm parts{};
    gmtime_r(&local, &parts);
    return fmt::format("{}-{:02}-{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
}

void ArenaRanks::catchUp() {
    const int64_t now = _state.now();
    for (Kind kind : {DAILY, WEEKLY}) {
        // Each period that ended is settled in turn, so the last settled one is the one just before now.
        for (int64_t end = periodEnd(kind, period(kind).from); end <= now; end = periodEnd(kind, end))
            settle(kind, end);
    }
}

std::vector<ArenaRanks::Place> ArenaRanks::rank(Kind kind, int64_t from, int64_t to) const {
    std::vector<Place> places;
    for (const auto& [id, role] : _state.roles().all()) {
        // Tells a player who scored 0 from one who did not play; only the former is listed.
        bool played = false;
        int64_t score = 0;
        for (const ArenaResultRecord& result : role.arenaResults) {
            if (result.time < from || result.time >= to) continue;
            played = true;
            score += result.score;
        }
        if (played) places.push_back({.roleId = id, .nickname = role.nickname, .score = score});
    }
    // Robots keep role id 0, by which settle and lastPos tell them from players. In a week the
    // 4,200 of a day become 21,000.
    for (const Robot& robot : ROBOTS)
        places.push_back({.nickname = robot.nickname, .score = robot.dayScore * (kind == DAILY ? 1 : ROBOT_WEEK_DAYS)});
    // Roles come in id order and robots after them, so equal scores keep that order.
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.score > b.score; });
    if (places.size() > PLACES) places.resize(PLACES);
    return places;
}

void ArenaRanks::settle(Kind kind, int64_t to) {
    Period& settled = period(kind);
    const std::vector<Place> places = rank(kind, settled.from, to);
    settled.lastPlaces.clear();
    // The end itself belongs to the next period, so the prize bears the date of the last second
    // before it: a day settled at midnight is dated by the day that ended.
    const std::string date = dateOf(to - 1);
    for (size_t i = 0; i < places.size(); ++i) {
        const auto pos = static_cast<int32_t>(i + 1);
        // Robots are stored too, so that an entry's index plus one is its place.
        settled.lastPlaces.push_back(places[i].roleId);
        if (places[i].roleId == 0) continue;
        _prizes[places[i].roleId].push_back(
            {.time = date, .rankType = kind, .pos = pos, .awardName = prizeName(kind, pos)});
    }
    // Moved last, as rank above still needs the old start.
    settled.from = to;
}

std::vector<ArenaRanks::Place> ArenaRanks::ranking(Kind kind) {
    catchUp();
    return rank(kind, period(kind).from, periodEnd(kind, _state.now()));
}

int32_t ArenaRanks::lastPos(Kind kind, int32_t roleId) {
    catchUp();
    const auto& places = period(kind).lastPlaces;
    const auto it = std::find(places.begin(), places.end(), roleId);
    // 0 means no place. Role id 0 is ruled out because it would match the first robot.
    return roleId == 0 || it == places.end() ? 0 : static_cast<int32_t>(it - places.begin() + 1);
}

std::string ArenaRanks::prizeName(Kind kind, int32_t pos) {
    for (const ArenaRankConfig& row : _state.table<ArenaRankConfig>().rows())
        if (row.type == kind && row.rank == pos) return row.name;
    return {};
}

std::vector<ArenaRanks::Prize> ArenaRanks::prizes(int32_t roleId) {
    catchUp();
    const auto it = _prizes.find(roleId);
    if (it == _prizes.end()) return {};
    // Settling appends, so reading backwards puts the newest prize first.
    return {it->second.rbegin(), it->second.rend()};
}

void ArenaRanks::settleNow() {
    // Settles ended periods on their own first, or their results would be merged into the one
    // closed here.
    catchUp();
    // A match that ended in this very second counts in the settled ranking.
    const int64_t to = _state.now() + 1;
    // Both periods go on from to, so results settled here are not counted again when the day or
    // week really ends.
    for (Kind kind : {DAILY, WEEKLY}) settle(kind, to);
}

}  // namespace ondavel
