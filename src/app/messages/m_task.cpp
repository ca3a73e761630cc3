/*
 * Registers the daily tasks' three requests, ids 0x1201 to 0x1203, and the push onTaskUpdate, id
 * 0x1204, which goes through the same add() and shares the module's run of numbers.
 */
#include "app/messages/m_task.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/task.pb.h"

namespace ondavel {

void addTaskMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "task";
    catalogue.add(M_Task::getTaskList, module, "getTaskList", {SERVICE::ACTIVITY, "获取每日任务"});
    catalogue.add(M_Task::receiveAward, module, "receiveAward", {SERVICE::ACTIVITY, "领取任务奖励"});
    catalogue.add(M_Task::receiveTotalAward, module, "receiveTotalAward", {SERVICE::ACTIVITY, "领取任务宝箱"});
    catalogue.add(M_Task::onTaskUpdate, module, "onTaskUpdate", {SERVICE::ACTIVITY, "任务更新"});
}

}  // namespace ondavel
