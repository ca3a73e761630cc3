// The weekly sign-in: each role signs today, or makes up a missed day of this week, for the day's prize, and claims
// the boxes that 3, 5 and 7 signed days earn, once a week. A new week, Monday on the server's clock in its zone,
// starts afresh.
#include <map>
#include <memory>
#include <set>

#include "app/errors/sign_error.h"
#include "app/messages/m_sign.h"
#include "config/cumulate_sign_config.h"
#include "config/daily_sign_config.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/core/log.h"
#include "proto/sign.pb.h"

namespace ondavel {
namespace {

constexpr int64_t day = 86'400;
// The four states a day can have in the day_list answer: today and unsigned, signed, past and
// unsigned, still to come.
constexpr int32_t signable = 1;
constexpr int32_t signedDay = 2;
constexpr int32_t mendable = 3;
constexpr int32_t later = 4;
constexpr int32_t boxNotReached = 1;
constexpr int32_t boxClaimable = 2;
constexpr int32_t boxClaimed = 3;
// 1 January 1970 was a Thursday: three days after a Monday.
constexpr int64_t epochAfterMonday = 3;

// One role's week.
struct Week {
    // Week numbers from the clock count up from 0, so -1 matches none and a role's first request
    // starts a fresh week.
    int64_t number = -1;
    std::set<int32_t> signedDays;
    std::set<int32_t> claimedBoxes;
};
using Weeks = std::map<int32_t, Week>;

struct Today {
    int64_t week;
    // 1 (Monday) to 7.
    int32_t weekday;
};

Today today(const ServerState& state) {
    // The zone offset is added before dividing, so the day changes at local midnight. Adding 3
    // makes the weeks start on Monday: with no offset, day 0 gives 3, which is week 0, weekday 4
    // (Thursday), and day 4 gives 7, which is week 1, weekday 1.
    const int64_t days = (state.now() + state.clock().utcOffsetSeconds()) / day + epochAfterMonday;
    return {days / 7, static_cast<int32_t>(days % 7 + 1)};
}

// Finds or creates the role's week and replaces it whole once the number differs, so signed days
// and claimed boxes go together and boxes left unclaimed are lost. Handlers must come through
// here, or they would act on last week's sets.
Week& weekOf(Weeks& weeks, const RoleRecord& role, int64_t number) {
    Week& week = weeks[role.id];
    if (week.number != number) week = Week{.number = number};
    return week;
}

sign::WeekSignInfo info(ServerState& state, const Week& week, int32_t weekday) {
    sign::WeekSignInfo out;
    for (int32_t d = 1; d <= 7; ++d) {
        const bool done = week.signedDays.count(d) > 0;
        // The signed test comes first, or a signed Monday would show as mendable. On a Wednesday
        // with only Monday signed the list is 2, 3, 1, 4, 4, 4, 4.
        out.add_day_list(done ? signedDay : d < weekday ? mendable : d == weekday ? signable : later);
    }
    out.set_cur_index(weekday);
    // The count takes signed days in whatever order, made-up ones included; no unbroken run is
    // needed.
    const auto signedCount = static_cast<int32_t>(week.signedDays.size());
    out.set_week_join_num(signedCount);
    // A box is known by its row's position from 1, not by an id, and getWeekAward indexes the same
    // way, so the order of the table's rows matters.
    int32_t box = 1;
    for (const CumulateSignConfig& row : state.table<CumulateSignConfig>().rows()) {
        out.add_week_list(week.claimedBoxes.count(box) ? boxClaimed
                          : signedCount >= row.day     ? boxClaimable
                                                       : boxNotReached);
        ++box;
    }
    return out;
}

}  // namespace

void addSignRequests(GameRoutes& routes, ServerState& state) {
    // The handlers share this map through their copies of the pointer, which keep it alive after
    // this function returns.
    auto weeks = std::make_shared<Weeks>();
    routes.forRole(M_Sign::getInfo,
                   [&state, weeks](GameClient&, RoleRecord& role, NoBody) -> Reply<sign::WeekSignInfo> {
                       const Today now = today(state);
                       return info(state, weekOf(*weeks, role, now.week), now.weekday);
                   });
    routes.forRole(M_Sign::getDayAward,
                   [&state, weeks](GameClient& client, RoleRecord& role, int32_t signDay) -> Reply<NoBody> {
                       const auto& rows = state.table<DailySignConfig>().rows();
                       if (signDay < 1 || static_cast<size_t>(signDay) > rows.size())
                           return refuse(SystemError::argument);
                       // The clock is read once for both values, so the week and the weekday
                       // belong to the same day even around midnight.
                       const Today now = today(state);
                       Week& week = weekOf(*weeks, role, now.week);
                       if (week.signedDays.count(signDay)) return refuse(SignError::daySigned);
                       // Earlier days pass on the same terms as today: on a Wednesday, 1 to 3 are
                       // accepted and 4 to 7 refused.
                       if (signDay > now.weekday) return refuse(SignError::dayNotSignable);
                       // The day is recorded before the award is given, so a repeated request
                       // meets daySigned.
                       week.signedDays.insert(signDay);
                       giveAward(client, role, rows[static_cast<size_t>(signDay - 1)].award, state.now());
                       logInfo("role {} signed day {} of the week", role.id, signDay);
                       return NoBody{};
                   });
    routes.forRole(M_Sign::getWeekAward,
                   [&state, weeks](GameClient& client, RoleRecord& role, int32_t box) -> Reply<NoBody> {
                       const auto& rows = state.table<CumulateSignConfig>().rows();
                       if (box < 1 || static_cast<size_t>(box) > rows.size()) return refuse(SystemError::argument);
                       Week& week = weekOf(*weeks, role, today(state).week);
                       const CumulateSignConfig& row = rows[static_cast<size_t>(box - 1)];
                       if (week.claimedBoxes.count(box)) return refuse(SignError::boxClaimed);
                       // The count stays at or above the row's day after a claim, so only
                       // claimedBoxes, tested above, stops a second payment in the week.
                       if (static_cast<int>(week.signedDays.size()) < row.day) return refuse(SignError::boxNotReached);
                       week.claimedBoxes.insert(box);
                       giveAward(client, role, row.award, state.now());
                       logInfo("role {} opened box {} of the week", role.id, box);
                       return NoBody{};
                   });
}

}  // namespace ondavel
