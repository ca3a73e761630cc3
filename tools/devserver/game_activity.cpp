// The activities' time windows: every activity stays open from a day before the server started to thirty days after.
#include "app/messages/m_activity.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/server_state.h"
#include "proto/activity.pb.h"

namespace ondavel {
namespace {

constexpr int32_t activityCount = 19;
constexpr int64_t day = 86'400;
constexpr int64_t openDaysAhead = 30;

activity::ActivityTimeList windows(const ServerState& state) {
    activity::ActivityTimeList list;
    for (int32_t id = 1; id <= activityCount; ++id) {
        activity::ActivityTime* window = list.add_list();
        window->set_activity_id(id);
        window->set_status(true);
        window->set_s_time(state.startedAt() - day);
        window->set_e_time(state.startedAt() + openDaysAhead * day);
    }
    return list;
}

}  // namespace

void addActivityRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(
        M_Activity::getActivityTime,
        [&state](GameClient&, RoleRecord&, NoBody) -> Reply<activity::ActivityTimeList> { return windows(state); });
}

}  // namespace ondavel
