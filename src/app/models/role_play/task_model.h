#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace ondavel {

// The main quest as the tracker shows it.
struct MainTask {
    enum class Type { NONE = 0, TO_TAKE = 1, UNDER_WAY = 2, TO_HAND_IN = 3 };
    // None: there is no main quest.
    std::optional<int> taskId;
    Type currentTaskType = Type::NONE;
    // Reward item ids; the first is shown.
    std::vector<int> goodsList;
    std::vector<std::string> taskDescription;
    // The first entry is the count needed.
    std::vector<int> taskNeedGoodsNum;
    // The first entry's count so far; -1 is complete.
    std::vector<int> progress;
};

// A task's own record; an empty one hides the task.
struct TaskInfo {
    bool empty = false;
    std::string name;
};

struct TaskReceive {
    // The scene where the task is taken.
    int receiveMap = 0;
};

struct TaskStep {
    int receiveNpc = 0;
    int submitNpc = 0;
};

// The quests of a role-play map that its widgets read, with the events they follow.
class TaskModel {
public:
    virtual ~TaskModel() = default;
    virtual MainTask getMainTask() const = 0;
    // The tasks a character gives, none when it gives none.
    virtual std::optional<std::vector<int>> getNpcTasks(int npcId) const = 0;
    virtual const std::map<int, TaskInfo>& getTaskInfoConfig() const = 0;
    virtual const std::map<int, TaskReceive>& getTaskReceiveConfig() const = 0;

    Signal<const TaskStep&> EVENT_TASK_STEP;
    Signal<> EVENT_UPDATE_TASK;
};

}  // namespace ondavel
