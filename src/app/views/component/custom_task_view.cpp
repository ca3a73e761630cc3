/*
 * Draws the state of the main quest into a loaded layout and sends the player to the place its
 * current stage calls for. The constructor adds the reward icon and the companion, draws once, and
 * then listens to the task model, so each step or update redraws everything from getMainTask. A
 * redraw also stores the quest's id and stage, which the Go button later uses to pick a place from
 * the findway table. Leaving the stage ends the listening.
 */
#include "app/views/component/custom_task_view.h"

#include <array>
#include <cmath>

#include "app/app.h"
#include "app/models/role_play/map_ctrl.h"
#include "app/models/role_play/map_model.h"
#include "app/models/role_play/map_player.h"
#include "app/views/component/animation_sp.h"
#include "app/views/component/character_sprite.h"
#include "app/views/component/tip_params.h"
#include "config/task_findway.h"
#include "engine/scene/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace ondavel {
namespace {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Size kRewardSize{64, 64};
constexpr std::string_view kCompanion = "31224";
constexpr std::string_view kNoQuest = "暂时没有主线任务";
// The widgets that show only with a quest.
constexpr std::array<const char*, 5> kQuestParts{"btnGo", "imgLine2", "imgGoodsBg", "imgBgProgress", "imgGo"};

}  // namespace

CustomTaskView::CustomTaskView(TaskModel& tasks, MapModel& map, MapCtrl& mapCtrl,
                               std::function<std::string(int)> itemIcon)
    : ViewBase(UI_FILE),
      _tasks(tasks),
      _map(map),
      _mapCtrl(mapCtrl),
      _itemIcon(std::move(itemIcon)),
      _panel(needUIChild<Node>("pnlTask")) {
    auto& reward = _panel.add<Sprite>();
    reward.setAnchor({0.5f, 0.5f});
    reward.setPosition(kRewardPosition);
    reward.setSize(kRewardSize);
    // At this scale the 64 unit square is drawn about 50.5 units wide.
    reward.setScale(kRewardScale);
    // Over the reward's slot, under nothing else the tracker shows there.
    reward.setZOrder(1);
    _reward = &reward;
    const std::string skeleton = std::string(CharacterSprite::kRoleFolder) + std::string(kCompanion);
    auto& companion = add<AnimationSp>(AnimationSpParams{.skel = skeleton + ".skel", .atlas = skeleton + ".atlas"});
    // Beside the layout's lower-left corner, wherever the view has put the layout.
    const Rect layout = getUINode() ? getUINode()->boundingBox() : Rect{};
    companion.setPosition(Vec2{layout.x, layout.y} + kCompanionPosition);
    companion.setAnimation(0, "stand", true);
    _companion = &companion;
    // The first draw has to follow the creation of the reward sprite, since redraw uses it through
    // its pointer.
    redraw();
    auto& touch = needUIChild<Widget>("pnlTouch");
    touch.setTouchEnabled(true);
    touch.onClick([this] {
        // Only the panel is hidden, and redraw does not change its visibility, so a folded tracker
        // stays folded when the quest moves on.
        _shown = !_shown;
        _panel.setVisible(_shown);
    });
    needUIChild<Widget>("btnGo").onClick([this] { onGo(); });
    _tasks.EVENT_TASK_STEP.connect(_listening, [this](const TaskStep&) { redraw(); });
    _tasks.EVENT_UPDATE_TASK.connect(_listening, [this] { redraw(); });
}

void CustomTaskView::onExit() {
    ViewBase::onExit();
    // Renewing the lifetime drops the connections tied to it, so task events no longer call redraw
    // on a view that has left.
    _listening.renew();
}

void CustomTaskView::redraw() {
    // An earlier draw without a quest may have hidden these parts, so they are all shown before
    // the cases below hide some again.
    for (const char* part : kQuestParts) needUIChild<Node>(part).setVisible(true);
    auto& current = needUIChild<Text>("txtTaskSchedule1");
    auto& separator = needUIChild<Text>("txtTaskSchedule2");
    auto& needed = needUIChild<Text>("txtTaskSchedule3");
    auto& state = needUIChild<Text>("txtTaskSchedule4");
    separator.setText("/");
    const MainTask task = _tasks.getMainTask();
    if (!task.taskId) {
        separator.setText("");
        for (const char* part : kQuestParts) needUIChild<Node>(part).setVisible(false);
        for (Text* text : {&current, &needed, &state}) text->setText("");
        needUIChild<Text>("txtTaskDescription1").setText(std::string(kNoQuest));
        for (const char* line : {"txtTaskDescription2", "txtTaskDescription3", "txtTaskDescription4"})
            needUIChild<Text>(line).setText("");
        // Forgetting the old quest makes onGo return at once instead of walking to a place that no
        // longer applies.
        _taskId.reset();
        _type = MainTask::Type::NONE;
        return;
    }
    _taskId = task.taskId;
    _type = task.currentTaskType;
    // Red is set on each draw because the text may still be green from a quest that was ready to
    // hand in.
    current.setTextColor(kRed);
    std::string word;
    switch (task.currentTaskType) {
        case MainTask::Type::NONE: return;
        case MainTask::Type::TO_TAKE: word = _T("ACCESS"); break;
        case MainTask::Type::UNDER_WAY: word = _T("UNREACHED"); break;
        case MainTask::Type::TO_HAND_IN:
            word = _T("FINISH");
            current.setTextColor(kGreen);
            break;
    }
    // The last quest's icon is cleared first, so a quest without goods shows neither the icon nor
    // its background and line.
    _reward->setFrame(std::shared_ptr<SpriteFrame>());
    _reward->setVisible(false);
    needUIChild<Node>("imgLine2").setVisible(false);
    needUIChild<Node>("imgGoodsBg").setVisible(false);
    if (!task.goodsList.empty()) {
        _reward->setFrame(iconMgr().get(_itemIcon ? _itemIcon(task.goodsList.front()) : std::string()));
        // The size is set again after the frame, so the icon keeps its square whatever the size of
        // its picture.
        _reward->setSize(kRewardSize);
        _reward->setVisible(true);
        needUIChild<Node>("imgLine2").setVisible(true);
        needUIChild<Node>("imgGoodsBg").setVisible(true);
    }
    // The order is the one in which descriptions fill the lines: with two descriptions, the second
    // goes to txtTaskDescription4, and the other two lines are emptied.
    constexpr std::array<const char*, 4> lines{"txtTaskDescription1", "txtTaskDescription4", "txtTaskDescription2",
                                               "txtTaskDescription3"};
    for (size_t i = 0; i < lines.size(); ++i)
        needUIChild<Text>(lines[i]).setText(i < task.taskDescription.size() ? task.taskDescription[i] : "");
    // A quest that lists no amounts counts as needing one, so without any progress it reads 0/1.
    const int need = task.taskNeedGoodsNum.empty() ? 1 : task.taskNeedGoodsNum.front();
    int have = task.progress.empty() ? 0 : task.progress.front();
    // A progress of -1 stands for complete: with 5 needed, the tracker reads 5/5.
    if (have == -1) have = need;
    current.setText(std::to_string(have));
    needed.setText(std::to_string(need));
    state.setText(word);
}

void CustomTaskView::onGo() {
    if (!_taskId || _type == MainTask::Type::NONE) return;
    const TaskFindway* row = _C<TaskFindway>().find(*_taskId);
    std::optional<TaskFindway::Place> place;
    if (row) {
        switch (_type) {
            case MainTask::Type::TO_TAKE: place = row->receive; break;
            case MainTask::Type::UNDER_WAY: place = row->underWay; break;
            case MainTask::Type::TO_HAND_IN: place = row->submit; break;
            case MainTask::Type::NONE: break;
        }
    }
    // A missing row and a stage without a place both end here, with a tip instead of a walk.
    if (!place) {
        viewMgr().showTip({.text = _T("TASK_FINDWAY")});
        return;
    }
    const MapPlayer& player = _map.getCtrlPlayer();
    // The axes are compared separately: a target 4 away on x and 3 on y is near, while one exactly
    // 5 away on either is not.
    const bool near =
        std::abs(player.getX() - place->x) < kReachDistance && std::abs(player.getY() - place->y) < kReachDistance;
    // The scene has to match too, since equal coordinates in another scene still call for a walk.
    if (near && _map.getSceneId() == place->scene) {
        viewMgr().showTip({.text = _T("TASK_REACH")});
        return;
    }
    _mapCtrl.moveTo(place->scene, place->x, place->y);
}

}  // namespace ondavel
