// The daily tasks: the same five tasks every day, the third of them already done and waiting to be claimed.
#include "app/messages/m_task.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "proto/task.pb.h"

namespace ondavel {
namespace {

struct Task {
    int32_t id;
    int32_t state;
    int32_t finished;
};
constexpr int32_t inProgress = 1;
constexpr int32_t claimable = 2;
constexpr int32_t chestNotEarned = 1;
constexpr Task dayTasks[] = {{1001, inProgress, 1200},
                             {1002, inProgress, 0},
                             {1003, claimable, 10},
                             {1007, inProgress, 0},
                             {1015, inProgress, 0}};

}  // namespace

void addTaskRequests(GameRoutes& routes, ServerState&) {
    routes.forRole(M_Task::getTaskList, [](GameClient&, RoleRecord&, NoBody) -> Reply<task::DailyTaskList> {
        task::DailyTaskList list;
        for (const Task& day : dayTasks) {
            task::DailyTaskInfo* task = list.add_tasks();
            task->set_task_id(day.id);
            task->set_state(day.state);
            task->set_finished_count(day.finished);
        }
        list.set_total_state(chestNotEarned);
        return list;
    });
}

}  // namespace ondavel
