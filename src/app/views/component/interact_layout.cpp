/*
 * Builds a portrait with four hidden action buttons and fills them for the character being dealt
 * with. setData() decides which object is accepted and keeps it in _obj; redraw() then sets the
 * portrait, the talk button and, through drawTaskButton(), the task button. A task step that names
 * the same character redraws too. Clicks leave the panel through the callbacks in _windows, which
 * may be unset.
 */
#include "app/views/component/interact_layout.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/models/role_play/map_model.h"
#include "app/models/role_play/task_model.h"
#include "config/system_ui.h"
#include "engine/scene/sprite.h"

namespace ondavel {
namespace {

constexpr std::string_view kHeadFrame = "common/head_frame.png";
constexpr std::string_view kButtonFrame = "common/skill_bg.png";
// Button numbers count from 1, while the arrays count from 0: button 1 uses the position {202,
// 193}.
constexpr int kTalk = 1;
constexpr int kShop = 2;
constexpr int kTask = 3;

}  // namespace

InteractLayout::InteractLayout(const InteractLayoutParams& params, TaskModel& tasks, MapModel& map,
                               InteractWindows windows)
    : _tasks(&tasks), _map(&map), _windows(std::move(windows)) {
    setSize(kSize);
    setTouchEnabled(true);
    setSwallowTouches(true);
    setPosition(params.pos);
    for (int i = 1; i <= ACTION_NUM; ++i) makeButton(i);
    auto& head = add<Sprite>(iconMgr().get("head/1"));
    head.setAnchor({0.5f, 0.5f});
    head.setPosition(kHeadPosition);
    _head = &head;
    auto& frame = add<Sprite>(kHeadFrame);
    frame.setAnchor({0.5f, 0.5f});
    frame.setPosition(kHeadPosition);
    _tasks->EVENT_TASK_STEP.connect(_listening, [this](const TaskStep& step) {
        RoleMapObject* obj = _obj.get();
        // Until setData() has accepted a character there is nothing to redraw.
        if (!obj) return;
        const int id = obj->getConfigId();
        if (step.receiveNpc == id || step.submitNpc == id) redraw(*obj);
    });
}

Widget& InteractLayout::makeButton(int index) {
    auto& button = add<Panel>();
    button.setSize(kButtonSize);
    button.setAnchor({0.5f, 0.5f});
    button.setPosition(kButtonPositions[static_cast<size_t>(index - 1)]);
    // Stays hidden until redraw() finds something for the button to do.
    button.setVisible(false);
    auto& icon = button.add<Sprite>();
    icon.setAnchor({0.5f, 0.5f});
    icon.setPosition(kButtonSize.width / 2, kButtonSize.height / 2);
    // The round plate goes under the picture, which would not show through it.
    auto& frame = button.add(make<Sprite>(kButtonFrame), -1);
    frame.setAnchor({0.5f, 0.5f});
    frame.setPosition(kButtonSize.width / 2, kButtonSize.height / 2);
    _buttons[static_cast<size_t>(index - 1)] = &button;
    _icons[static_cast<size_t>(index - 1)] = &icon;
    return button;
}

void InteractLayout::setIcon(int index, const std::string& name) {
    _icons[static_cast<size_t>(index - 1)]->setFrame(iconMgr().get("interact/" + name));
}

void InteractLayout::setData(RoleMapObject* obj) {
    // A default-built panel has no task model, and no portrait or buttons for redraw() to touch.
    if (!_tasks) return;
    if (obj && obj == _obj.get()) return;
    if (!obj) obj = _obj.get();
    // Anything but an NPC is ignored, and the character shown before stays.
    if (!obj || obj->getType() != ObjectType::NPC) return;
    _obj = obj;
    redraw(*obj);
}

void InteractLayout::redraw(RoleMapObject& obj) {
    if (const auto head = obj.getHead()) _head->setFrame(iconMgr().get(fmt::format("head/{}", *head)));
    Widget& talk = button(kTalk);
    setIcon(kTalk, "dialogue");
    talk.setTouchEnabled(true);
    talk.setName("pnlAction_1");
    Ref<RoleMapObject> ref(obj);
    // A character that carries a system window opens it in place of the common dialogue.
    if (obj.getCarryJobs() == RoleMapObject::CARRY_SYSTEM_UI) {
        std::string window;
        const auto table = _C<SystemUi>();
        for (const auto& pair : obj.getCarryJobsParams()) {
            if (pair.size() < 2) continue;
            // Each match overwrites the one before, so the last pair with a known row and a window
            // name wins. With no match the name stays empty and the button is hidden below.
            if (const SystemUi* row = table.find(pair[0]); row && !row->uiName.empty()) window = row->uiName;
        }
        talk.onClick([this, window] {
            if (_windows.openSystem) _windows.openSystem(window);
        });
        talk.setVisible(!window.empty());
    } else {
        // The reference is tested at the click, since the object may be gone by then.
        talk.onClick([this, ref] {
            if (ref && _windows.openDialogue) _windows.openDialogue(*ref, DialogueType::COMMON);
        });
        talk.setVisible(true);
    }
    button(kShop).setVisible(false);
    drawTaskButton(obj);
}

void InteractLayout::drawTaskButton(RoleMapObject& obj) {
    Widget& task = button(kTask);
    // Hidden first, so every early return below leaves no button from an earlier draw.
    task.setVisible(false);
    const auto tasks = _tasks->getNpcTasks(obj.getConfigId());
    if (!tasks || tasks->empty()) return;
    const auto& infos = _tasks->getTaskInfoConfig();
    const auto& receives = _tasks->getTaskReceiveConfig();
    for (int taskId : *tasks) {
        auto info = infos.find(taskId);
        auto receive = receives.find(taskId);
        // Only tasks received on the current map count. In scene 5, tasks with receive maps 4, 5
        // and 5 skip the first and settle on the second.
        if (info == infos.end() || receive == receives.end() || receive->second.receiveMap != _map->getSceneId())
            continue;
        // The first task that gets here decides alone: one marked empty ends the search with the
        // button hidden.
        if (info->second.empty) return;
        setIcon(kTask, "task");
        task.setVisible(true);
        task.setTouchEnabled(true);
        Ref<RoleMapObject> ref(obj);
        task.onClick([this, ref] {
            if (ref && _windows.openDialogue) _windows.openDialogue(*ref, DialogueType::TASK);
        });
        return;
    }
}

}  // namespace ondavel
