// The treasure-hunt board: a hunt costs one treasure card, is drawn by the weights of the client's lottery_config and
// paid at once by the balance pushes; every hunt feeds the shared pool, the board's big wins are announced to every
// player, and the hunters are ranked by their hunts.
#include <algorithm>
#include <cmath>

#include "app/errors/game_error.h"
#include "app/messages/m_lottery.h"
#include "app/messages/m_role.h"
#include "config/goods_award.h"
#include "config/lottery_config.h"
#include "config/lottery_rank_config.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/core/log.h"
#include "proto/lottery.pb.h"

namespace ondavel {
namespace {

// Runs the board on one LotteryBoard held by the server state. A hunt charges the role, draws its
// rows, pays or records each, and leaves the pool, the win lists and the hunter's count there; the
// other three requests read them back. Registration must come before any hunt, as it sets the pool
// and the announced list to their starting values.
constexpr int64_t startPool = 2'000'000;
constexpr int64_t poolPerHunt = 5'000;
constexpr int32_t cardsPerHunt = 1;
// What other players won before anyone here hunted, newest first; the names are those of lottery_config.
const LotteryBoard::Win earlierWins[] = {{"深海渔夫", "100000"}, {"Nelayan", "Amarah(1 天)"}, {"浪里白条", "70000"}};

void fill(lottery::WinRecord& out, const LotteryBoard::Win& win) {
    out.set_nickname(win.nickname);
    out.set_goods_name(win.goodsName);
}

// Inserts at the front and cuts at the back, so the list stays newest first and loses its oldest
// entry once it is longer than LotteryBoard::kept.
void keepNewest(std::vector<LotteryBoard::Win>& wins, const LotteryBoard::Win& win) {
    wins.insert(wins.begin(), win);
    if (wins.size() > LotteryBoard::kept) wins.resize(LotteryBoard::kept);
}

// Draws a ticket from 1 to the sum of the weights and subtracts each row's weight until it reaches
// zero or less. With weights 5, 3 and 2, a ticket of 6 falls to 1, then to -2, and gives the
// second row, which owns tickets 6 to 8. The table must have rows, which hunt checks before it
// calls.
const LotteryConfig& draw(ServerState& state) {
    const auto& rows = state.table<LotteryConfig>().rows();
    int total = 0;
    for (const auto& row : rows) total += row.weight;
    int ticket = state.random().between(1, total);
    for (const auto& row : rows) {
        ticket -= row.weight;
        if (ticket <= 0) return row;
    }
    return rows.back();
}

// Indexing makes the entry on first use, so a role that merely looks at the board gets one too.
// The nickname is copied afresh at each call, so a renamed role appears in the ranking under its
// new name after its next request that comes through here.
LotteryBoard::Hunter& hunter(ServerState& state, const RoleRecord& role) {
    LotteryBoard::Hunter& found = state.lottery().hunters[role.id];
    found.nickname = role.nickname;
    return found;
}

Reply<lottery::LotteryResult> hunt(ServerState& state, const Announce& announce, GameClient& client, RoleRecord& role,
                                   int32_t times) {
    if (times != 1 && times != 10) return refuse(SystemError::argument);
    const auto& rows = state.table<LotteryConfig>().rows();
    // Checked before the charge, because draw needs a row to return and the cards are not given
    // back.
    if (rows.empty()) return refuse(SystemError::illegalOperation);
    const int32_t cost = times * cardsPerHunt;
    if (role.treasure < cost) return refuse(GameError::treasureNotEnough);
    // The whole batch is charged at once: ten hunts take 10 cards with a single push.
    role.treasure -= cost;
    client.push(M_Role::onTreasureUpdate, role.treasure);

    LotteryBoard& board = state.lottery();
    LotteryBoard::Hunter& self = hunter(state, role);
    self.hunts += times;
    // Holds the rows of the latest request alone, so it has 1 or 10 ids after the loop.
    self.lastDraw.clear();
    lottery::LotteryResult result;
    for (int32_t i = 0; i < times; ++i) {
        const LotteryConfig& row = draw(state);
        self.lastDraw.push_back(row.id);
        result.add_data(row.id);
        // Grows with each draw, not each request: ten hunts raise a pool of 2,000,000 to
        // 2,050,000.
        board.pool += poolPerHunt;
        const LotteryBoard::Win win{role.nickname, row.content};
        keepNewest(self.wins, win);
        // A row with a prize id is kept as a record for getGoodsRecords and credits nothing to the
        // role; any other row goes through giveAward.
        if (row.award.prizeId) {
            self.prizes.push_back({row.content, state.now(), 1});
        } else {
            GoodsAward award{.gunId = row.award.gunId,
                             .time = row.award.time,
                             .goodsId = row.award.goodsId,
                             .amount = row.award.amount};
            giveAward(client, role, award, state.now());
        }
        // Tested for each drawn row, so one batch of ten can announce several wins.
        if (row.notice) {
            keepNewest(board.announced, win);
            lottery::WinRecord pushed;
            fill(pushed, win);
            announce([&](GameClient& each) { each.push(M_Lottery::onSysLottery, pushed); });
        }
    }
    // Read after the loop, so the reply's total includes what this request added.
    result.set_total_award(board.pool);
    logInfo("role {} hunted {} times on the treasure-hunt board", role.id, times);
    return result;
}

// Sorts pointers to the hunters, not copies, by hunts from most to fewest. The sort is stable, so
// hunters with equal counts stay in the order in which the board's container yields them.
lottery::RankList rank(ServerState& state) {
    std::vector<std::pair<int32_t, const LotteryBoard::Hunter*>> ranked;
    // Entries without hunts come from roles that only opened the board or its records.
    for (const auto& [id, each] : state.lottery().hunters)
        if (each.hunts > 0) ranked.emplace_back(id, &each);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second->hunts > b.second->hunts; });
    // The ranks of lottery_rank_config share the pool; a hunter below them is not listed.
    const auto& shares = state.table<LotteryRankConfig>();
    lottery::RankList list;
    for (size_t i = 0; i < ranked.size(); ++i) {
        // Ranks start at 1 while the index starts at 0. The first rank without a row ends the
        // list, so the table's ranks must have no gaps.
        const LotteryRankConfig* share = shares.find(static_cast<int>(i + 1));
        if (!share) break;
        lottery::RankItem* item = list.add_items();
        item->set_role_id(ranked[i].first);
        item->set_nickname(ranked[i].second->nickname);
        item->set_join_times(ranked[i].second->hunts);
        // The percent field is used as a fraction, without a division by 100: 0.05 of a pool of
        // 2,000,000 gives 100,000. The amount follows the pool at the time of the request and is
        // only shown here, not paid.
        item->set_award(std::llround(static_cast<double>(state.lottery().pool) * share->percent));
    }
    return list;
}

}  // namespace

void addLotteryRequests(GameRoutes& routes, ServerState& state, Announce announce) {
    LotteryBoard& board = state.lottery();
    // A second call would throw away the pool and the wins gathered so far.
    board.pool = startPool;
    board.announced.assign(std::begin(earlierWins), std::end(earlierWins));
    routes.forRole(M_Lottery::getInfo, [&state](GameClient&, RoleRecord& role, NoBody) -> Reply<lottery::LotteryInfo> {
        lottery::LotteryInfo info;
        info.set_total_award(state.lottery().pool);
        for (const auto& win : state.lottery().announced) fill(*info.add_sys_records(), win);
        for (const auto& win : hunter(state, role).wins) fill(*info.add_self_records(), win);
        return info;
    });
    // The handler keeps its own copy of announce, since the parameter is gone once registration
    // returns.
    routes.forRole(M_Lottery::lottery, [&state, announce](GameClient& client, RoleRecord& role, int32_t times) {
        return hunt(state, announce, client, role, times);
    });
    routes.forRole(M_Lottery::getRank,
                   [&state](GameClient&, RoleRecord&, NoBody) -> Reply<lottery::RankList> { return rank(state); });
    routes.forRole(M_Lottery::getGoodsRecords,
                   [&state](GameClient&, RoleRecord& role, NoBody) -> Reply<lottery::GoodsRecords> {
                       lottery::GoodsRecords records;
                       for (const auto& prize : hunter(state, role).prizes) {
                           lottery::GoodsRecord* record = records.add_records();
                           record->set_goods_name(prize.goodsName);
                           record->set_time(prize.time);
                           record->set_status(prize.status);
                       }
                       return records;
                   });
}

}  // namespace ondavel
