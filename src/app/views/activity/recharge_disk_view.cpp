/*
 * Runs the recharge wheel from the request to the award popup. onCreate fills the sectors and asks
 * for the roll record, which showRollInfo paints; the start button asks for a draw, onRolled spins
 * the pointer to the sector the answer names, and spinEnded marks it and shows the award. The
 * buttons are locked between those last two steps. Sector numbers, config row ids and won ids are
 * the same numbers, from 1 to SECTORS.
 */
#include "app/views/activity/recharge_disk_view.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/utils/res_path.h"
#include "app/views/component/pointer_wheel_spin.h"
#include "config/activity_config.h"
#include "config/recharge_disk_config.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

ActivityModel& model() {
    return ctrls().get<ActivityCtrl>().getModel();
}

// A label at the top left of `panel`.
HTMLLabel& addLabel(Node& panel, float fontSize, float width) {
    auto& label = panel.add<HTMLLabel>(HTMLLabelParams{.textWidth = width, .fontSize = fontSize});
    // With this anchor the label hangs from the panel's top edge, so longer text grows downwards.
    label.setAnchor({0, 1});
    label.setPosition(0, panel.size().height);
    return label;
}

}  // namespace

RechargeDiskView::RechargeDiskView(RechargeDiskViewParams /*params*/) : ViewBase(UI_FILE) {}

void RechargeDiskView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    _start = getUIChild<Button>("btnStart");
    _recharge = getUIChild<Button>("btnRecharge");
    _close = getUIChild<Button>("btnClose");
    _times = getUIChild<Text>("txtTimes");
    _timesTitle = getUIChild<Text>("txtLeftTimes");
    _next = getUIChild("pnlNext");
    Node* content = getUIChild("pnlContent");
    require(_start && _recharge && _close && _times && _timesTitle && _next && content,
            "RechargeDiskView: the layout lacks a control of the recharge wheel");

    fillSectors();
    _timesTitle->setText(_T("ACTIVITY_LOTTERY_TIMES_TITILE"));
    _times->setText("0");
    if (auto* caption = dynamic_cast<Text*>(seekChild(_recharge, "txtBtn"))) caption->setText(_T("TXT_RECHARGE"));
    _hint = &addLabel(*_next, HINT_FONT_SIZE, HINT_WIDTH);
    // Until the record comes the hint counts nothing, never its placeholder.
    _hint->setString(fmt::sprintf(_T("ACTIVITY_LOTTERY_TIMES"), 0));
    showRule();

    _start->onClick([this] {
        // PointerWheelSpin works on this very button, so the angle goes back to zero before a new
        // draw is asked for.
        _start->setRotation(0);
        ctrls().get<ActivityCtrl>().rollDisk(1);
    });
    _close->onClick([this] { viewMgr().close(*this); });
    _recharge->onClick([this] { viewMgr().close(*this); });

    // The listeners are in place before getRollInfo is called, so that its answer finds them.
    setModel(&model());
    addModelEvent(ActivityModel::EVENT_GET_ROLL_INFO, [this](const RollInfo& info) { showRollInfo(info); });
    addModelEvent(ActivityModel::EVENT_ROLL_DISK_SUCCESS, [this](int id) { onRolled(id); });
    ctrls().get<ActivityCtrl>().getRollInfo();
}

void RechargeDiskView::fillSectors() {
    const auto table = _C<RechargeDiskConfig>();
    for (int k = 1; k <= SECTORS; ++k) {
        Node* item = getUIChild(fmt::format("pnlItem{}", k));
        require(item != nullptr, fmt::format("RechargeDiskView: the layout lacks sector {}", k));
        // The marks are hidden before the row is looked up, so a sector without a row does not
        // look won either. showGot turns them on again.
        for (const char* mark : {"imgGotSign", "imgGotMask"})
            if (Node* node = seekChild(item, mark)) node->setVisible(false);
        const RechargeDiskConfig* row = table.find(k);
        if (!row) {
            logWarning("recharge_disk_config has no row for the wheel's sector {}", k);
            continue;
        }
        if (auto* icon = dynamic_cast<ImageView*>(seekChild(item, "imgIcon")))
            icon->setImage(resPath::getIcon(row->icon + ".png"));
        if (auto* name = dynamic_cast<Text*>(seekChild(item, "txtName"))) name->setText(row->content);
    }
}

void RechargeDiskView::showRule() {
    Node* content = getUIChild("pnlContent");
    const ActivityConfig* row = _C<ActivityConfig>().find(ActivityConst::ActivityIds::RECHARGE_DISK);
    const ActivityTimeInfo* window = model().getTimeInfoById(ActivityConst::ActivityIds::RECHARGE_DISK);
    const std::string dates = window ? model().formatYNTime(window->sTime, window->eTime) : std::string();
    // The row's content is itself the format text, into which the dates go. Without a time window
    // the dates are empty, and without a row the whole rule is.
    addLabel(*content, RULE_FONT_SIZE, RULE_WIDTH).setString(row ? fmt::sprintf(row->content, dates) : std::string());
}

void RechargeDiskView::showRollInfo(const RollInfo& info) {
    _times->setText(std::to_string(info.rollNum));
    _hint->setString(fmt::sprintf(_T("ACTIVITY_LOTTERY_TIMES"), info.needCharge));
    // Marks are only added here, so a sector once marked stays so while the window lives.
    for (int id : info.getIds) showGot(id);
    endTest(info);
}

// Settles what stands beside the wheel once no more recharging is needed or every sector is won.
// The order matters: the hint lies inside _next, so with needCharge 0 and eight ids won the first
// test hides the panel and the second must show it again for the closing text.
void RechargeDiskView::endTest(const RollInfo& info) {
    if (info.needCharge == 0) _next->setVisible(false);
    if (info.getIds.size() >= static_cast<size_t>(SECTORS)) {
        _next->setVisible(true);
        _hint->setString(_T("ACTIVITY_LOTTERY_OVER_TIP"));
        _timesTitle->setVisible(false);
        _times->setVisible(false);
        _recharge->setVisible(false);
        if (Node* plate = getUIChild("imgTimesBg")) plate->setVisible(false);
    }
}

void RechargeDiskView::showGot(int id) {
    Node* item = getUIChild(fmt::format("pnlItem{}", id));
    if (!item) return;
    for (const char* mark : {"imgGotSign", "imgGotMask"})
        if (Node* node = seekChild(item, mark)) node->setVisible(true);
}

// The counts are brought up to date at once, but the won sector is marked only in spinEnded, as a
// mark made here would give the result away. An id outside 1 to 8 has no sector to stop at, so it
// starts no spin and locks nothing.
void RechargeDiskView::onRolled(int id) {
    _times->setText(std::to_string(model().getRollTimes()));
    if (const RollInfo* info = model().getRollInfo()) endTest(*info);
    if (id < 1 || id > SECTORS) return;
    // Locked until spinEnded, so that neither a second draw nor a closing button can cut into the
    // spin.
    lock(true);
    _spinning = true;
    PointerWheelSpin::run(
        *_start,
        {.segments = SECTORS, .won = id, .turns = TURNS, .timeUnit = TIME_UNIT, .done = [this, id] { spinEnded(id); }});
}

void RechargeDiskView::spinEnded(int id) {
    _spinning = false;
    // Unlocking comes before the row is looked up, so that a sector without a row ends without a
    // popup but not with dead buttons.
    lock(false);
    showGot(id);
    const RechargeDiskConfig* row = _C<RechargeDiskConfig>().find(id);
    if (!row) return;
    // A gun goes to the popup by its own id and takes precedence; otherwise the goods and their
    // amount are shown.
    if (row->award.gunId)
        viewMgr().showAwards({.gunId = row->award.gunId});
    else
        viewMgr().showAwards({.awards = {{.goodsId = row->award.goodsId, .amount = row->award.amount}}});
}

void RechargeDiskView::lock(bool locked) {
    for (Button* button : {_start, _recharge, _close}) button->setTouchEnabled(!locked);
}

void RechargeDiskView::onExit() {
    ViewBase::onExit();
    // Ends a spin that is still running, since its callback holds this window. _start is null if
    // onCreate never got as far as finding it.
    if (_start) _start->stopAllActions();
}

}  // namespace ondavel
