// The daily tasks: each role gets the same nine tasks every server day, some of them done and waiting to be
// claimed. A claim pays the task's gold by the balance push; five claimed tasks earn the chest, whose one-hour
// cannon comes by the timed-cannon push.
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "app/errors/task_error.h"
#include "app/messages/m_task.h"
#include "config/activity_config.h"
#include "config/daily_task_config.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/core/log.h"
#include "proto/task.pb.h"

namespace ondavel {
namespace {

// Serves both as a row of the dayTasks template and as a role's own copy of it; only the copies
// change state.
struct Task {
    int32_t id;
    int32_t state;
    int32_t finished;
};
constexpr int64_t day = 86'400;
constexpr int32_t inProgress = 1;
constexpr int32_t claimable = 2;
constexpr int32_t claimed = 3;
constexpr int32_t chestNotEarned = 1;
constexpr int32_t chestClaimable = 2;
constexpr int32_t chestClaimed = 3;
constexpr long chestTasks = 5;
// The activity whose row gives the chest's award.
constexpr int dayTaskActivity = 9;
// Six of the nine start claimable, one more than the five claims the chest needs, so keep at least
// chestTasks of them claimable when editing. The ids must be unique, because a claim takes the
// first match.
constexpr Task dayTasks[] = {{1001, inProgress, 1200}, {1003, claimable, 10}, {1002, claimable, 1},
                             {1007, inProgress, 0},    {1015, claimable, 1},  {1022, claimable, 30},
                             {1004, claimable, 12},    {1005, claimable, 15}, {1027, inProgress, 12}};

// One role's day.
struct Day {
    // No day on the clock has this number, so a new entry is filled on first use.
    int64_t number = -1;
    std::vector<Task> tasks;
    int32_t chest = chestNotEarned;
};
using Days = std::map<int32_t, Day>;

// Returns the role's day, replaced whole when the local date has changed: the tasks are copied
// afresh from the template and the chest goes back to not earned. Awards left unclaimed at
// midnight are gone.
Day& dayOf(Days& days, const ServerState& state, const RoleRecord& role) {
    const int64_t today = (state.now() + state.clock().utcOffsetSeconds()) / day;
    Day& found = days[role.id];
    if (found.number != today) found = Day{.number = today, .tasks = {std::begin(dayTasks), std::end(dayTasks)}};
    return found;
}

// Counts from the task states themselves, so there is no separate counter to keep in step with
// them.
long claimedCount(const Day& today) {
    return std::count_if(today.tasks.begin(), today.tasks.end(), [](const Task& t) { return t.state == claimed; });
}

}  // namespace

void addTaskRequests(GameRoutes& routes, ServerState& state) {
    auto days = std::make_shared<Days>();
    routes.forRole(M_Task::getTaskList,
                   [&state, days](GameClient&, RoleRecord& role, NoBody) -> Reply<task::DailyTaskList> {
                       const Day& today = dayOf(*days, state, role);
                       task::DailyTaskList list;
                       for (const Task& each : today.tasks) {
                           task::DailyTaskInfo* task = list.add_tasks();
                           task->set_task_id(each.id);
                           task->set_state(each.state);
                           task->set_finished_count(each.finished);
                       }
                       list.set_total_state(today.chest);
                       return list;
                   });
    routes.forRole(
        M_Task::receiveAward, [&state, days](GameClient& client, RoleRecord& role, int32_t taskId) -> Reply<NoBody> {
            // Taken before the task is looked up, so a claim sent just after midnight is judged by
            // the new day's list.
            Day& today = dayOf(*days, state, role);
            auto task =
                std::find_if(today.tasks.begin(), today.tasks.end(), [&](const Task& t) { return t.id == taskId; });
            const DailyTaskConfig* row = state.table<DailyTaskConfig>().find(taskId);
            // The end test must come before task is dereferenced. An unknown id, an unfinished or
            // already claimed task and a missing table row share one refusal, and none of them
            // changes the task.
            if (task == today.tasks.end() || task->state != claimable || !row) return refuse(TaskError::notClaimable);
            // Marked before counting, so this claim is included: with four claimed earlier, the
            // count below is 5 and the chest opens.
            task->state = claimed;
            // The chest moves only from not earned. Without that test, a sixth claim after the
            // chest was opened would make it claimable again.
            if (claimedCount(today) >= chestTasks && today.chest == chestNotEarned) today.chest = chestClaimable;
            giveAward(client, role, row->award, state.now());
            logInfo("role {} claimed daily task {}", role.id, taskId);
            return NoBody{};
        });
    routes.forRole(M_Task::receiveTotalAward,
                   [&state, days](GameClient& client, RoleRecord& role, NoBody) -> Reply<NoBody> {
                       Day& today = dayOf(*days, state, role);
                       if (today.chest == chestClaimed) return refuse(TaskError::chestClaimed);
                       if (today.chest != chestClaimable) return refuse(TaskError::chestNotEarned);
                       const ActivityConfig* row = state.table<ActivityConfig>().find(dayTaskActivity);
                       // The row and its optional award are checked before the chest is marked, so
                       // a missing award leaves the chest claimable.
                       if (!row || !row->params.award) return refuse(SystemError::illegalOperation);
                       // Once marked, a repeated request stops at chestClaimed above, until dayOf
                       // starts another day.
                       today.chest = chestClaimed;
                       giveAward(client, role, *row->params.award, state.now());
                       logInfo("role {} opened the daily tasks' chest", role.id);
                       return NoBody{};
                   });
}

}  // namespace ondavel
