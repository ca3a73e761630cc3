/*
 * Shows the first daily tasks as list rows and the chest they lead to, and passes claims and jumps
 * on to the controllers. `_shown` holds copies of the model's tasks, and its indexes match the
 * list's rows. A full push rebuilds both through refill, while a single-task push replaces one
 * copy and redraws that row. Either way the chest is drawn last, because its count is taken from
 * `_shown`, though its state comes from the model.
 */
#include "app/views/activity/welfare_daily_task.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/utils/res_path.h"
#include "app/views/activity/activity_view_name.h"
#include "config/daily_task_config.h"
#include "config/material.h"
#include "engine/action/actions.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

// Values of the model's total state. Any value other than these two shows a closed, unlit box
// whose touch toggles the tip.
constexpr int CHEST_CLAIMABLE = 2;
constexpr int CHEST_CLAIMED = 3;
constexpr Color4 AWARD_TITLE_COLOR{255, 201, 51, 255};
constexpr Color4 AWARD_TITLE_OUTLINE{122, 52, 16, 255};

// A child that is absent or isn't a Text is passed over silently, so a layout may leave a caption
// out.
void setText(Node* parent, std::string_view name, const std::string& text) {
    if (auto* label = dynamic_cast<Text*>(ViewBase::seekChild(parent, name))) label->setText(text);
}

// Rich text in `panel`, on the panel's lower edge, so that a text beside a tall picture keeps its line.
void setRichText(Node* panel, const std::string& text, HTMLLabelParams params, float anchorY) {
    if (!panel) return;
    // Rows are redrawn in place, so the label of the previous drawing has to go or the texts would
    // pile up.
    panel->removeAllChildren();
    params.text = text;
    auto& label = panel->add<HTMLLabel>(params);
    // One fraction serves both the label's anchor and its place in the panel: 0 sets bottom on
    // bottom, 0.5 centres it, at y 20 in a panel 40 high.
    label.setAnchor({0, anchorY});
    label.setPosition(0, panel->size().height * anchorY);
}

// Callers dereference `award` without a test of their own, relying on the require here. onCreate
// calls this as well, so a missing chest award shows when the page is built, not at the first
// claim.
const ActivityConfig::Params& chestParams() {
    const ActivityConfig* row = _C<ActivityConfig>().find(ActivityConst::ActivityIds::DAY_TASK);
    require(row != nullptr && row->params.award, "activity_config has no chest award for the daily tasks");
    return row->params;
}

}  // namespace

WelfareDailyTask::WelfareDailyTask(ActivityConfig row) : ActivityPage(UI_FILE, std::move(row)) {}

void WelfareDailyTask::onCreate() {
    _list = getUIChild<ListView>("listTask");
    _box = getUIChild<ImageView>("imgBox");
    _light = getUIChild("imgLight");
    _tip = getUIChild("pnlTipAward");
    _bar = getUIChild<ProgressBar>("barTask");
    _progress = getUIChild<Text>("txtProgress");
    require(_list && _box && _light && _tip && _bar && _progress,
            "WelfareDailyTask: the layout lacks a part of the daily tasks");
    _light->setVisible(false);
    // The turning is started once and never stopped; drawChest merely shows or hides the light.
    _light->runAction(forever(rotateBy(LIGHT_TURN, -360)));
    _tip->setVisible(false);
    setText(_tip, "txtTipAward", chestParams().name);
    _box->setTouchEnabled(true);
    _box->onClick([this] { touchChest(); });

    addModelEvent(ActivityModel::EVENT_GET_TASKS, [this] { refill(); });
    // A pushed task that has no row here changes no row, and a push without a task leaves all rows
    // alone. The chest is redrawn in each case, since its state may have changed by itself.
    addModelEvent(ActivityModel::EVENT_UPDATE_TASKS, [this](const std::optional<DailyTaskInfo>& task) {
        if (task) {
            for (size_t i = 0; i < _shown.size(); ++i) {
                if (_shown[i].taskId != task->taskId) continue;
                _shown[i] = *task;
                drawRow(i);
                break;
            }
        }
        drawChest();
    });
    refill();
}

void WelfareDailyTask::refill() {
    _list->removeAllItems();
    const auto& tasks = model().getDailyTasks();
    // The copy stops at the shorter of the two: 3 known tasks give 3 rows, 8 give SHOWN, that is
    // 5.
    _shown.assign(tasks.begin(), tasks.begin() + static_cast<std::ptrdiff_t>(std::min(tasks.size(), SHOWN)));
    for (size_t i = 0; i < _shown.size(); ++i) {
        Node& item = _list->pushBackDefaultItem();
        item.setVisible(true);
        // The handlers keep the id, not the index or a reference into `_shown`, whose contents are
        // replaced by later pushes. They are set once per row, which holds because an update
        // matches by id and so never changes a row's task.
        const int taskId = _shown[i].taskId;
        if (auto* get = dynamic_cast<Button*>(seekChild(&item, "btnGet"))) {
            get->setTitleText(_T("ACTIVITY_GET_LABEL"));
            get->onClick([taskId] {
                const DailyTaskConfig* row = _C<DailyTaskConfig>().find(taskId);
                if (row) ctrls().get<ActivityCtrl>().receiveAward(taskId, row->award);
            });
        }
        if (auto* go = dynamic_cast<Button*>(seekChild(&item, "btnGoto"))) {
            go->setTitleText(_T("ACTIVITY_GOTO_LABEL"));
            go->onClick([this, taskId] { goTo(taskId); });
        }
        drawRow(i);
    }
    drawChest();
}

// Draws everything in a row that depends on the task, so it can be repeated after each push.
// `index` must be valid for `_shown`; only the list's side is tested here. A task missing from the
// table leaves a warning, blank texts, no icon and a target of 0.
void WelfareDailyTask::drawRow(size_t index) {
    const auto items = _list->items();
    if (index >= items.size()) return;
    Node* item = items[index];
    const DailyTaskInfo& task = _shown[index];
    const DailyTaskConfig* row = _C<DailyTaskConfig>().find(task.taskId);
    if (!row) logWarning("daily task {} is not in the task table", task.taskId);
    setText(item, "txtTaskName", row ? row->name : std::string());
    setRichText(seekChild(item, "pnlTaskDesc"), row ? row->desc : std::string(),
                {.textWidth = DESC_WIDTH, .fontSize = DESC_FONT_SIZE, .color = {122, 52, 16}}, 0);
    const Material* goods = row && row->award.goodsId ? _C<Material>().find(*row->award.goodsId) : nullptr;
    if (auto* icon = dynamic_cast<ImageView*>(seekChild(item, "imgIcon"))) {
        icon->setVisible(goods != nullptr);
        if (goods) (void)icon->setImage(resPath::getIcon(goods->icon + ".png"));
    }
    setText(item, "txtAmount", row ? std::to_string(row->award.amount) : std::string());
    if (auto* title = dynamic_cast<Text*>(seekChild(item, "txtAward"))) {
        title->setText(_T("ACTIVITY_WELFARE_AWARD_TITLE"));
        // Yellow, rimmed so that it reads on the light row.
        title->setColor(colors::white);
        title->setTextColor(AWARD_TITLE_COLOR);
        title->setOutline(TextOutline{.color = AWARD_TITLE_OUTLINE, .width = 2});
    }
    setRichText(seekChild(item, "pnlProgress"),
                fmt::sprintf(_T("ACTIVITY_WELFARE_TASK_PROGRESS"), task.finishedCount, row ? row->num : 0),
                {.fontSize = PROGRESS_FONT_SIZE, .color = {122, 52, 16}}, 0.5F);
    // The state picks at most one of the two buttons and the sign; a state outside these three
    // hides them all.
    seekChild(item, "btnGoto")->setVisible(task.state == ActivityConst::GotType::CANNT_GET);
    seekChild(item, "btnGet")->setVisible(task.state == ActivityConst::GotType::CAN_GET);
    seekChild(item, "imgGotSign")->setVisible(task.state == ActivityConst::GotType::GOT);
}

void WelfareDailyTask::drawChest() {
    const auto got = std::count_if(_shown.begin(), _shown.end(),
                                   [](const DailyTaskInfo& task) { return task.state == ActivityConst::GotType::GOT; });
    _progress->setText(fmt::format("{}/{}", got, CHEST_TASKS));
    // The cast keeps the fraction: 2 claimed tasks give 2 / 5 * 100 = 40, where whole-number
    // division would give 0.
    _bar->setPercent(static_cast<float>(got) / CHEST_TASKS * 100);
    const int state = model().getTotalState();
    (void)_box->setImage(state == CHEST_CLAIMED ? "activity/box_open.png" : "activity/box_close.png");
    _light->setVisible(state == CHEST_CLAIMABLE);
}

// A claimable chest sends the claim and leaves the tip as it is. The box isn't redrawn here; it
// changes when a model event brings drawChest round.
void WelfareDailyTask::touchChest() {
    if (model().getTotalState() == CHEST_CLAIMABLE) {
        const ActivityConfig::Params& params = chestParams();
        ctrls().get<ActivityCtrl>().receiveTotalAward(*params.award, params.name);
        return;
    }
    _tip->setVisible(!_tip->visible());
}

// The activity window closes in every case, even when the task has no row or names no view to go
// to. A switch found with a true value blocks the jump; one that is absent or false lets it
// through.
void WelfareDailyTask::goTo(int taskId) {
    const DailyTaskConfig* row = _C<DailyTaskConfig>().find(taskId);
    viewMgr().close(ACTIVITY_VIEW);
    if (!row || row->go.name.empty()) return;
    const auto& switches = ctrls().get<LoginCtrl>().getModel().getFuncStatus().values();
    if (auto it = switches.find(row->go.switchName); it != switches.end() && it->second) return;
    viewMgr().showByName(row->go.name);
}

}  // namespace ondavel
