#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/models/role_play/task_model.h"
#include "app/views/view_base.h"

namespace ondavel {

class AnimationSp;
class MapCtrl;
class MapModel;
class Sprite;
class Text;

// The main-quest tracker of a role-play map: the quest's texts, its progress with a state word, the first reward's
// icon, and a Go button that walks the player to the quest's next place. A companion figure stands beside it, and the
// tab on its left folds the panel away and back.
class CustomTaskView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/task_tips_view.csb";
    static constexpr Vec2 kRewardPosition{142, 43};
    static constexpr float kRewardScale = 60.0f / 76.0f;
    static constexpr Vec2 kCompanionPosition{-80, 0};
    // How near the player must stand to the target, on each axis, to be there.
    static constexpr double kReachDistance = 5;

    // `itemIcon` names the icon of a reward item, below "icon/".
    CustomTaskView(TaskModel& tasks, MapModel& map, MapCtrl& mapCtrl, std::function<std::string(int)> itemIcon);

    void redraw();
    bool panelShown() const { return _shown; }
    Sprite& rewardIcon() const { return *_reward; }
    AnimationSp& companion() const { return *_companion; }

protected:
    void onExit() override;

private:
    void onGo();

    TaskModel& _tasks;
    MapModel& _map;
    MapCtrl& _mapCtrl;
    std::function<std::string(int)> _itemIcon;
    Node& _panel;
    Sprite* _reward = nullptr;
    AnimationSp* _companion = nullptr;
    bool _shown = true;
    std::optional<int> _taskId;
    MainTask::Type _type = MainTask::Type::NONE;
    Lifetime _listening;
};

}  // namespace ondavel
