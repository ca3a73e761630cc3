// The number guessing: a bet costs five treasure cards and feeds the pool; the rounds themselves, their draws and
// payouts, run in TicketPot on the server's clock.
#include <algorithm>

#include "app/errors/game_error.h"
#include "app/errors/pot_error.h"
#include "app/messages/m_pot.h"
#include "app/messages/m_role.h"
#include "devserver/game_client.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_record.h"
#include "devserver/ticket_pot.h"
#include "engine/core/log.h"
#include "proto/pot.pb.h"

namespace ondavel {
namespace {

// Accepts exactly five characters from 0 to 9. The code is kept as text, so leading zeros count:
// 00420 passes, while 420 and 1234a do not.
bool fiveDigits(const std::string& code) {
    return code.size() == 5 && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Fills the current round's figures and two lists, walking the rounds from the back. A round the
// role has bet on goes into its own list even while the code is empty; the general list takes only
// rounds that have a code. One round can be in both.
pot::PotInfo infoFor(const TicketPot& pot, int32_t roleId) {
    pot::PotInfo info;
    const TicketPot::Round& current = pot.current();
    info.set_cur_round(current.number);
    info.set_gold_num(pot.pool());
    info.set_is_open(pot.drawn());
    info.set_lucky_num(current.code);
    info.set_left_sec(pot.leftSeconds());
    const auto& rounds = pot.rounds();
    for (auto it = rounds.rbegin(); it != rounds.rend(); ++it) {
        if (it->bets.contains(roleId)) {
            pot::RoundCode* own = info.add_list();
            own->set_round(it->number);
            own->set_code(it->code);
        }
        if (!it->code.empty()) {
            pot::RoundCode* past = info.add_sys_list();
            past->set_round(it->number);
            past->set_code(it->code);
        }
    }
    return info;
}

}  // namespace

// The handlers hold the pot by reference, so it must outlive the routes.
void addTicketRequests(GameRoutes& routes, TicketPot& pot) {
    routes.forRole(M_Pot::getInfo, [&pot](GameClient&, RoleRecord& role, NoBody) -> Reply<pot::PotInfo> {
        // Ticked before anything is read, so the round, the pool and the seconds left all come
        // from the same updated pot.
        pot.tick();
        return infoFor(pot, role.id);
    });
    routes.forRole(M_Pot::bet, [&pot](GameClient& client, RoleRecord& role, const pot::Bet& bet) -> Reply<NoBody> {
        pot.tick();
        // The lower limit on num also guards the balance: at five cards a bet, -2 would cost -10,
        // pass the check below and add 10 cards.
        if (!fiveDigits(bet.code()) || bet.num() < 1) return refuse(PotError::badCode);
        // Relies on the tick above: the pot must be brought up to date before it is asked whether
        // the round is drawn.
        if (pot.drawn()) return refuse(PotError::betClosed);
        // Widened before multiplying: a billion bets at five cards is 5,000,000,000, beyond what
        // 32 bits hold, and a wrapped cost could slip under the balance.
        const int64_t cost = int64_t{bet.num()} * TicketPot::CARDS_PER_BET;
        if (role.treasure < cost) return refuse(GameError::treasureNotEnough);
        // The refusals all come before this point, so a refused bet takes no cards.
        role.treasure -= static_cast<int32_t>(cost);
        client.push(M_Role::onTreasureUpdate, role.treasure);
        pot.bet(role.id, bet.code(), bet.num());
        logInfo("role {} bet {} times in round {} of the number guessing", role.id, bet.num(), pot.current().number);
        return NoBody{};
    });
    routes.forRole(M_Pot::getHistoryDetail,
                   [&pot](GameClient&, RoleRecord& role, const pot::RoundQuery& query) -> Reply<pot::HistoryDetail> {
                       const TicketPot::Round* round = pot.round(query.data());
                       if (!round) return refuse(SystemError::argument);
                       pot::HistoryDetail detail;
                       detail.set_round(round->number);
                       detail.set_lucky_num(round->code);
                       // A role without bets in the round still gets its number and code, with an
                       // empty list.
                       if (auto own = round->bets.find(role.id); own != round->bets.end())
                           for (const TicketPot::Bet& bet : own->second) {
                               pot::BetDetail* row = detail.add_list();
                               row->set_code(bet.code);
                               row->set_num(bet.num);
                               row->set_gold_num(bet.gold);
                               // The position is sent only for a bet that has one; otherwise the
                               // field stays unset.
                               if (bet.pos) row->set_pos(*bet.pos);
                           }
                       return detail;
                   });
    routes.forRole(M_Pot::getRoundDetail,
                   [&pot](GameClient&, RoleRecord&, const pot::RoundQuery& query) -> Reply<pot::RoundDetail> {
                       const TicketPot::Round* round = pot.round(query.data());
                       if (!round) return refuse(SystemError::argument);
                       pot::RoundDetail detail;
                       detail.set_round(round->number);
                       detail.set_lucky_num(round->code);
                       // The tiers are left out while the round has no code, so the list is then
                       // empty.
                       if (!round->code.empty())
                           for (int t = 0; t < TicketPot::TIERS; ++t) {
                               pot::TierDetail* row = detail.add_list();
                               // Positions are sent from 1 while the arrays start at 0: winners[0]
                               // and perBet[0] belong to position 1.
                               row->set_pos(t + 1);
                               row->set_num(round->winners[t]);
                               row->set_gold_num(round->perBet[t]);
                           }
                       return detail;
                   });
}

}  // namespace ondavel
