// The daily tasks' side of the activity model.
#include <algorithm>

#include "app/app.h"
#include "app/models/activity/activity_const.h"
#include "app/models/activity/activity_model.h"
#include "app/utils/award_items.h"
#include "app/views/view_mgr.h"

namespace ondavel {
namespace {

// The claimed tasks that earn the chest, whatever the length of the list.
constexpr long CHEST_TASKS = 5;
// The values of `_dailyTasks.totalState`, which moves from not earned to claimable in
// `receiveTaskAward` and to claimed in `receiveTotalAward`.
constexpr int CHEST_NOT_EARNED = 1;
constexpr int CHEST_CLAIMABLE = 2;
constexpr int CHEST_CLAIMED = 3;

}  // namespace

void ActivityModel::setDailyTasks(DailyTaskList list) {
    _dailyTasks = std::move(list);
    dispatchEvent(EVENT_GET_TASKS);
    checkTaskRedPoint();
}

// Merges one task's progress into the stored list. Only the state and the count are copied; a task
// that is not in the list is not added, yet the event still carries it.
void ActivityModel::updateDailyTasks(const DailyTaskInfo& task) {
    auto& tasks = _dailyTasks.tasks;
    auto stored =
        std::find_if(tasks.begin(), tasks.end(), [&](const DailyTaskInfo& t) { return t.taskId == task.taskId; });
    if (stored != tasks.end()) {
        stored->state = task.state;
        stored->finishedCount = task.finishedCount;
    }
    dispatchEvent(EVENT_UPDATE_TASKS, std::optional<DailyTaskInfo>(task));
    checkTaskRedPoint();
}

// Marks a task claimed, then sees whether that earns the chest.
void ActivityModel::receiveTaskAward(int taskId) {
    auto& tasks = _dailyTasks.tasks;
    auto stored = std::find_if(tasks.begin(), tasks.end(), [&](const DailyTaskInfo& t) { return t.taskId == taskId; });
    if (stored != tasks.end()) stored->state = ActivityConst::GotType::GOT;
    // Counts over the whole list instead of keeping a running number, so a repeated answer for the
    // same task cannot count twice towards the five.
    const auto got = std::count_if(tasks.begin(), tasks.end(),
                                   [](const DailyTaskInfo& t) { return t.state == ActivityConst::GotType::GOT; });
    // A chest claimed already stays claimed when a sixth task is.
    if (got >= CHEST_TASKS && _dailyTasks.totalState == CHEST_NOT_EARNED) _dailyTasks.totalState = CHEST_CLAIMABLE;
    // Copied after the state change, so listeners get the task as claimed; it stays empty when
    // `taskId` is not in the list.
    std::optional<DailyTaskInfo> changed;
    if (stored != tasks.end()) changed = *stored;
    dispatchEvent(EVENT_UPDATE_TASKS, changed);
    checkTaskRedPoint();
}

// The empty optional in the event says that no single task changed, only the chest. A cannon takes
// precedence over goods, and an award with neither shows no window.
void ActivityModel::receiveTotalAward(const GoodsAward& award, const std::string& name) {
    _dailyTasks.totalState = CHEST_CLAIMED;
    dispatchEvent(EVENT_UPDATE_TASKS, std::optional<DailyTaskInfo>());
    if (award.gunId) {
        viewMgr().showAwards({.gunId = award.gunId, .name = name});
    } else if (award.goodsId) {
        viewMgr().showAwards({.awards = {AwardItem{.goodsId = award.goodsId, .amount = award.amount}}});
    }
}

// Only the tasks are looked at, not `totalState`, so claiming the chest cannot change this result.
// An empty list gives false.
bool ActivityModel::checkTaskFinish() const {
    const auto& tasks = _dailyTasks.tasks;
    return std::any_of(tasks.begin(), tasks.end(),
                       [](const DailyTaskInfo& t) { return t.state == ActivityConst::GotType::CAN_GET; });
}

// Sends the activity's own status first, then has the type's point and the overall one checked
// again.
void ActivityModel::checkTaskRedPoint() {
    dispatchEvent(EVENT_UPDATE_RED_POINT,
                  ActivityRedPoint{.activityId = ActivityConst::ActivityIds::DAY_TASK, .status = checkTaskFinish()});
    checkTypeRedPoint();
    checkRedPoint();
}

}  // namespace ondavel
