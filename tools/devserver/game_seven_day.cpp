// The seven-day awards: a role's first day is the server day it first asks; one more day is reached at each server
// midnight, up to seven. Each reached day's login award is claimable; its recharge award becomes claimable once that
// day's recharges reach the day's amount, and expires at the day's end unless claimed. Claims are paid at once by
// the balance pushes (a cannon as a timed cannon, or one for good).
#include <algorithm>

#include "app/errors/seven_day_error.h"
#include "app/messages/m_seven_day.h"
#include "config/login_award_config.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/core/log.h"
#include "proto/seven_day.pb.h"

namespace ondavel {
namespace {

constexpr int64_t DAY = 24 * 3600;
constexpr int DAYS = 7;
constexpr int32_t LOGIN_CLAIMABLE = 1;
constexpr int32_t LOGIN_CLAIMED = 2;
constexpr int32_t NOT_RECHARGED = 1;
constexpr int32_t CHARGE_CLAIMABLE = 2;
constexpr int32_t CHARGE_CLAIMED = 3;
constexpr int32_t CHARGE_EXPIRED = 4;

// The days reached, from 1; the event starts on the first question.
int reached(RoleRecord& role, int64_t now) {
    if (role.sevenDayFirst < 0) {
        role.sevenDayFirst = now / DAY;
        role.sevenDayLogin.fill(LOGIN_CLAIMABLE);
        role.sevenDayCharge.fill(NOT_RECHARGED);
        role.sevenDayMoney.fill(0);
        role.sevenDayChargeSeen = role.chargeNum;
    }
    return static_cast<int>(std::min<int64_t>(now / DAY - role.sevenDayFirst + 1, DAYS));
}

// Counts the recharges since the last question toward today, and settles the recharge awards by the amounts.
void catchUp(ServerState& state, RoleRecord& role, int today) {
    const auto index = static_cast<size_t>(today - 1);
    role.sevenDayMoney[index] += role.chargeNum - role.sevenDayChargeSeen;
    role.sevenDayChargeSeen = role.chargeNum;
    for (int d = 1; d <= today; ++d) {
        const auto i = static_cast<size_t>(d - 1);
        int32_t& charge = role.sevenDayCharge[i];
        if (d < today) {
            if (charge == NOT_RECHARGED || charge == CHARGE_CLAIMABLE) charge = CHARGE_EXPIRED;
            continue;
        }
        const LoginAwardConfig* row = state.table<LoginAwardConfig>().find(d);
        if (row && charge == NOT_RECHARGED && role.sevenDayMoney[i] >= row->recharge) charge = CHARGE_CLAIMABLE;
    }
}

int settle(ServerState& state, RoleRecord& role) {
    const int today = reached(role, state.now());
    catchUp(state, role, today);
    return today;
}

}  // namespace

void addSevenDayRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_SevenDay::getInfo,
                   [&state](GameClient&, RoleRecord& role, const NoBody&) -> Reply<seven_day::SevenDayInfo> {
                       const int today = settle(state, role);
                       seven_day::SevenDayInfo info;
                       info.set_left_sec(static_cast<int32_t>(DAY - state.now() % DAY));
                       for (int d = 1; d <= today; ++d) {
                           const auto i = static_cast<size_t>(d - 1);
                           seven_day::SevenDayRecord& record = *info.add_list();
                           record.set_index(d);
                           record.set_login_award(role.sevenDayLogin[i]);
                           record.set_charge_award(role.sevenDayCharge[i]);
                           record.set_charge_money(role.sevenDayMoney[i]);
                       }
                       return info;
                   });
    routes.forRole(M_SevenDay::getLoginAward,
                   [&state](GameClient& client, RoleRecord& role, int32_t day) -> Reply<NoBody> {
                       const int today = settle(state, role);
                       const LoginAwardConfig* row = state.table<LoginAwardConfig>().find(day);
                       if (day < 1 || day > today || !row) return refuse(SevenDayError::cannotGet);
                       int32_t& login = role.sevenDayLogin[static_cast<size_t>(day - 1)];
                       if (login == LOGIN_CLAIMED) return refuse(SevenDayError::alreadyGot);
                       login = LOGIN_CLAIMED;
                       giveAward(client, role, row->loginAward, state.now());
                       logInfo("role {} claimed the seven-day login award of day {}", role.id, day);
                       return NoBody{};
                   });
    routes.forRole(M_SevenDay::getChargeAward,
                   [&state](GameClient& client, RoleRecord& role, int32_t day) -> Reply<NoBody> {
                       const int today = settle(state, role);
                       const LoginAwardConfig* row = state.table<LoginAwardConfig>().find(day);
                       if (day < 1 || day > today || !row) return refuse(SevenDayError::cannotGet);
                       int32_t& charge = role.sevenDayCharge[static_cast<size_t>(day - 1)];
                       if (charge == CHARGE_CLAIMED) return refuse(SevenDayError::alreadyGot);
                       if (charge != CHARGE_CLAIMABLE) return refuse(SevenDayError::cannotGet);
                       charge = CHARGE_CLAIMED;
                       giveAward(client, role, row->rechargeAward, state.now());
                       logInfo("role {} claimed the seven-day recharge award of day {}", role.id, day);
                       return NoBody{};
                   });
}

}  // namespace ondavel
