#pragma once

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace task {
class DailyTaskInfo;
class DailyTaskList;
}  // namespace task

namespace ondavel {

class Catalogue;

namespace M_Task {
// The day's tasks.
inline constexpr Request<NoBody, task::DailyTaskList> getTaskList{ModuleNumber::code(ModuleNumber::task, 0x01)};
// One task changed.
inline constexpr Push<task::DailyTaskInfo> onTaskUpdate{ModuleNumber::code(ModuleNumber::task, 0x04)};
}  // namespace M_Task

void addTaskMessages(Catalogue& catalogue);

}  // namespace ondavel
