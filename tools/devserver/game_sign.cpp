// The weekly sign-in: today can be signed, the days before it of this week can be made up, and no box is reached.
#include "app/messages/m_sign.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/server_state.h"
#include "proto/sign.pb.h"

namespace ondavel {
namespace {

constexpr int64_t day = 86'400;
constexpr int32_t signable = 1;
constexpr int32_t mendable = 3;
constexpr int32_t later = 4;
constexpr int32_t boxNotReached = 1;
constexpr int boxes = 3;
// 1 January 1970 was a Thursday: three days after a Monday.
constexpr int64_t epochAfterMonday = 3;

}  // namespace

void addSignRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_Sign::getInfo, [&state](GameClient&, RoleRecord&, NoBody) -> Reply<sign::WeekSignInfo> {
        const int64_t localDays = (state.now() + state.clock().utcOffsetSeconds()) / day;
        const auto today = static_cast<int32_t>((localDays + epochAfterMonday) % 7 + 1);
        sign::WeekSignInfo info;
        for (int32_t weekday = 1; weekday <= 7; ++weekday)
            info.add_day_list(weekday < today ? mendable : weekday == today ? signable : later);
        info.set_cur_index(today);
        info.set_week_join_num(0);
        for (int box = 0; box < boxes; ++box) info.add_week_list(boxNotReached);
        return info;
    });
}

}  // namespace ondavel
