// The share award and the daily and cumulative recharge. The first share of a local day pays the daily-share
// activity's award and a later one that day is refused. A recharge tier pays its award once: the daily tiers once a
// local day, the cumulative ones once a cycle of their activity, and only while the cycle's active part runs.
#include <numeric>

#include "app/errors/activity_error.h"
#include "app/messages/m_activity.h"
#include "app/models/activity/activity_const.h"
#include "config/activity_config.h"
#include "config/recharge_activity_config.h"
#include "config/recharge_tier.h"
#include "devserver/game_client.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/activity.pb.h"

namespace ondavel {
namespace {

// Seconds in a day; every time handled in this file is in seconds too.
constexpr int64_t day = 86'400;
// These two are both row ids in RechargeActivityConfig and the `activity` argument that picks a
// branch in ledger().
constexpr int dailyRow = 1;
constexpr int roundRow = 2;

// Number of the day on the server's local calendar. With an offset of 28800 s the day turns at
// 16:00 UTC: time 57599 gives 86399 / 86400 = 0, time 57600 gives 1.
int64_t localDay(const ServerState& state, int64_t time) {
    return (time + state.clock().utcOffsetSeconds()) / day;
}

Reply<activity::AwardItem> share(ServerState& state, GameClient& client, RoleRecord& role) {
    const int64_t today = localDay(state, state.now());
    if (role.shareDay == today) return refuse(ActivityError::sharedToday);
    // The day is used up before the config is looked at, so a share with no award configured still
    // counts, and its reply carries goods 0 and amount 0.
    role.shareDay = today;
    activity::AwardItem item;
    item.set_goods_id(0);
    item.set_amount(0);
    const ActivityConfig* row = state.table<ActivityConfig>().find(ActivityConst::ActivityIds::DAY_SHARE);
    if (row && row->params.award && row->params.award->goodsId) {
        giveAward(client, role, *row->params.award, state.now());
        item.set_goods_id(*row->params.award->goodsId);
        item.set_amount(row->params.award->amount);
    }
    return item;
}

// The cycle of a recharge activity that `now` falls in: its start and the end of its active part.
std::pair<int64_t, int64_t> cycleOf(const RechargeActivityConfig& row, int64_t now) {
    // A cycle is the active part followed by the pause. With beginTime 1000, lastTime 100 and
    // spaceTime 50, now = 1170 gives phase 170 % 150 = 20, so the cycle starts at 1150 and its
    // active part ends at 1250.
    const int64_t length = row.lastTime + row.spaceTime;
    // A length of zero would make the remainder undefined, so then the cycle simply starts now.
    int64_t phase = length > 0 ? (now - row.beginTime) % length : 0;
    // C++ keeps the sign of the dividend, so a time before beginTime gives a negative remainder.
    // In the example above, now = 980 gives -20, raised to 130: the cycle starts at 850.
    if (phase < 0) phase += length;
    return {now - phase, now - phase + row.lastTime};
}

// What info() and claim() both need to know about one activity for one role, worked out anew for
// each request.
struct Ledger {
    std::vector<RechargeTier> tiers;
    int64_t recharged = 0;
    // Points into the role record, so an insert here is the lasting mark of a claim. The ledger
    // must not outlive the role.
    std::set<int32_t>* claimed = nullptr;
    bool running = true;
};

// Copies a table's rows into the common RechargeTier, so that the code after it treats daily and
// cumulative tiers alike.
template <class Tier>
std::vector<RechargeTier> tiersOf(ServerState& state) {
    std::vector<RechargeTier> tiers;
    for (const Tier& tier : state.table<Tier>().rows()) tiers.push_back(tier);
    return tiers;
}

// Sum of the recharges in [from, to). The end is left out, so a recharge at midnight counts for
// the new day only. The int64_t{0} start matters: accumulate sums in the type of its start value.
int64_t rechargedSince(const RoleRecord& role, int64_t from, int64_t to) {
    return std::accumulate(role.recharges.begin(), role.recharges.end(), int64_t{0},
                           [&](int64_t sum, const RoleRecord::Recharge& r) {
                               return r.time >= from && r.time < to ? sum + r.amount : sum;
                           });
}

Ledger ledger(ServerState& state, RoleRecord& role, int activity) {
    Ledger out;
    const int64_t now = state.now();
    if (activity == dailyRow) {
        const int64_t today = localDay(state, now);
        // Back from the day number to the UTC second of local midnight: day 1 at an offset of
        // 28800 starts at 57600.
        const int64_t from = today * day - state.clock().utcOffsetSeconds();
        out.tiers = tiersOf<DailyRechargeTier>(state);
        out.recharged = rechargedSince(role, from, from + day);
        // Claims are kept under the day's number, so a new day starts with an empty set and
        // nothing has to be reset.
        out.claimed = &role.dailyRechargeClaims[today];
        if (const RechargeActivityConfig* row = state.table<RechargeActivityConfig>().find(dailyRow))
            out.running = now < cycleOf(*row, now).second;
        return out;
    }
    const RechargeActivityConfig* row = state.table<RechargeActivityConfig>().find(roundRow);
    // Without a config row the window is empty: nothing counts as recharged and `now < end` is
    // false, so claims are refused. The daily branch differs, as it stays running without its row.
    const auto [begin, end] = row ? cycleOf(*row, now) : std::pair<int64_t, int64_t>{0, 0};
    out.tiers = tiersOf<CumulateRechargeTier>(state);
    out.recharged = rechargedSince(role, begin, end);
    // The start of the cycle is the key, so it must come out the same for every request within one
    // cycle.
    out.claimed = &role.roundRechargeClaims[begin];
    out.running = now < end;
    return out;
}

activity::RechargeTierInfo info(ServerState& state, RoleRecord& role, int activity) {
    const Ledger book = ledger(state, role, activity);
    activity::RechargeTierInfo reply;
    // One status per tier in table order. The claimed test comes first, because a claimed tier
    // still meets its recharge threshold.
    for (const RechargeTier& tier : book.tiers) {
        if (book.claimed->count(tier.id) > 0)
            reply.add_status(ActivityConst::Status::HAVE_RECEIVE);
        else if (book.recharged >= tier.recharge)
            reply.add_status(ActivityConst::Status::CAN_RECEIVE);
        else
            reply.add_status(ActivityConst::Status::NOT_RECEIVE);
    }
    reply.set_price(book.recharged);
    return reply;
}

Reply<NoBody> claim(ServerState& state, GameClient& client, RoleRecord& role, int activity, int32_t id) {
    Ledger book = ledger(state, role, activity);
    if (!book.running) return refuse(ActivityError::rechargeActivityEnded);
    for (const RechargeTier& tier : book.tiers) {
        if (tier.id != id) continue;
        if (book.claimed->count(id) > 0 || book.recharged < tier.recharge)
            return refuse(ActivityError::rechargeTierNotReady);
        // Marked before the award is paid, through the pointer into the role, so the next request
        // already finds the tier claimed.
        book.claimed->insert(id);
        giveAward(client, role, tier.award, state.now());
        activity::AwardItem paid;
        paid.set_goods_id(tier.award.goodsId.value_or(0));
        paid.set_amount(tier.award.amount);
        // The push names the award just paid, with goods id 0 when the award has no goods; the
        // reply itself has no body.
        client.push(activity == dailyRow ? M_Activity::onDaySendAward : M_Activity::onRoundSendAward, paid);
        return NoBody{};
    }
    // Reached only when no tier of this activity has the id asked for.
    return refuse(SystemError::argument);
}

}  // namespace

// The handlers hold `state` by reference, so it must outlive the routes. The info handlers spell
// out their return type because info() returns the bare message and not a Reply.
void addWelfareRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_Activity::shareSuccess,
                   [&state](GameClient& client, RoleRecord& role, NoBody) { return share(state, client, role); });
    routes.forRole(M_Activity::getDailyRechargeInfo,
                   [&state](GameClient&, RoleRecord& role, NoBody) -> Reply<activity::RechargeTierInfo> {
                       return info(state, role, dailyRow);
                   });
    routes.forRole(M_Activity::getRoundRechargeInfo,
                   [&state](GameClient&, RoleRecord& role, NoBody) -> Reply<activity::RechargeTierInfo> {
                       return info(state, role, roundRow);
                   });
    routes.forRole(M_Activity::getDailyRechargeAward, [&state](GameClient& client, RoleRecord& role, int32_t id) {
        return claim(state, client, role, dailyRow, id);
    });
    routes.forRole(M_Activity::getRoundRechargeAward, [&state](GameClient& client, RoleRecord& role, int32_t id) {
        return claim(state, client, role, roundRow, id);
    });
}

}  // namespace ondavel
