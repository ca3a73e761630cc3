// The seven-day awards: every role stands on its first day, with the login award to claim and the recharge award
// open until the server's midnight.
#include "app/messages/m_seven_day.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/seven_day.pb.h"

namespace ondavel {
namespace {

constexpr int64_t DAY = 24 * 3600;
constexpr int32_t CLAIMABLE = 1;
constexpr int32_t NOT_RECHARGED = 1;

}  // namespace

void addSevenDayRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_SevenDay::getInfo, [&state](GameClient&, RoleRecord&, const NoBody&) {
        seven_day::SevenDayInfo info;
        info.set_left_sec(static_cast<int32_t>(DAY - state.now() % DAY));
        auto& first = *info.add_list();
        first.set_index(1);
        first.set_login_award(CLAIMABLE);
        first.set_charge_award(NOT_RECHARGED);
        first.set_charge_money(0);
        return Reply<seven_day::SevenDayInfo>(info);
    });
}

}  // namespace ondavel
