#include "app/messages/m_task.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/task.pb.h"

namespace ondavel {

void addTaskMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "task";
    catalogue.add(M_Task::getTaskList, module, "getTaskList", {SERVICE::ACTIVITY, "获取每日任务"});
    catalogue.add(M_Task::onTaskUpdate, module, "onTaskUpdate", {SERVICE::ACTIVITY, "任务更新"});
}

}  // namespace ondavel
