#pragma once

#include <cstdint>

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
// Claims a finished task's gold, by its task id.
inline constexpr Request<int32_t, NoBody> receiveAward{ModuleNumber::code(ModuleNumber::task, 0x02)};
// Claims the chest that five claimed tasks earn.
inline constexpr Request<NoBody, NoBody> receiveTotalAward{ModuleNumber::code(ModuleNumber::task, 0x03)};
// One task changed.
inline constexpr Push<task::DailyTaskInfo> onTaskUpdate{ModuleNumber::code(ModuleNumber::task, 0x04)};
}  // namespace M_Task

void addTaskMessages(Catalogue& catalogue);

}  // namespace ondavel
