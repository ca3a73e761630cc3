/*
 * Shows the board and turns model events into drawing. onCreate gathers the widgets of each cell,
 * binds buttons and events and only then asks for the state; redraw paints the board from the
 * model when an info event comes. start is a local step that hides the prizes and shuffles the
 * boxes. A touched box sends its position through the controller, and the result comes back as an
 * event to onOpened, which reveals that one cell and raises the prize popup. _started links these
 * parts: it decides the button's task and label, and whether unopened boxes are drawn closed.
 */
#include "app/views/crazy_box/crazy_box_view.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/crazy_box_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/utils/res_path.h"
#include "app/views/component/rule_view_name.h"
#include "app/views/crazy_box/crazy_box_icon.h"
#include "config/rule_config.h"
#include "engine/action/actions.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

constexpr const char* BOX_CLOSED = "crazy_box/box.png";
constexpr const char* BOX_OPEN = "crazy_box/box_open.png";

CrazyBoxModel& model() {
    return ctrls().get<CrazyBoxCtrl>().getModel();
}

std::string timesText(int leftTimes) {
    return fmt::format("{} X", leftTimes);
}

}  // namespace

CrazyBoxView::CrazyBoxView(NoParams /*params*/) : ViewBase(UI_FILE) {}

void CrazyBoxView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    _list = &needUIChild("pnlItemList");
    _lottery = &needUIChild<Button>("btnLottery");
    _lotteryLabel = &needChild<Text>(*_lottery, "txtName");
    _num = &needUIChild<Text>("txtNum");
    auto& award = needUIChild<Button>("btnArward");
    auto& rule = needUIChild<Button>("btnRule");
    auto& close = needUIChild<Button>("btnClose");

    for (int pos = 1; pos <= CrazyBoxModel::BOXES; ++pos) {
        auto& panel = needChild<Widget>(*_list, fmt::format("pnlItem_{}", pos));
        Cell cell{.panel = &panel,
                  .box = &needChild<ImageView>(panel, "imgBox"),
                  .light = &needChild(panel, "imgLight"),
                  .icon = &needChild<ImageView>(panel, "imgIcon"),
                  .name = &needChild<Text>(panel, "txtName"),
                  .received = &needChild(panel, "imgReceived")};
        // The place from the layout, taken before any shuffle moves the box. redraw and onOpened
        // return the box here after they stop its actions.
        cell.home = cell.box->position();
        cell.light->setVisible(false);
        cell.received->setVisible(false);
        // Boxes take no touch until the shuffle ends or redraw finds a cycle with a box already
        // open.
        panel.setTouchEnabled(false);
        // The handler keeps the position and looks the cell up again, because `cell` is a local
        // that is copied into _cells below.
        panel.onClick([this, pos] {
            // Touch goes off before the request leaves, so that a second touch does not ask for
            // the same box again.
            _cells[static_cast<size_t>(pos - 1)].panel->setTouchEnabled(false);
            ctrls().get<CrazyBoxCtrl>().openBox(pos);
        });
        _cells.push_back(cell);
    }

    needChild<Text>(award, "txtName").setText(_T("CRAZY_AWARD_LIST"));
    needUIChild<Text>("txtText_1").setText(_T("CRAZY_TIME"));
    needUIChild<Text>("txtText_2").setText(_T("CRAZY_LEFT_TIMES"));
    // Zero chances stand here until the first answer lets redraw put in the real count.
    _num->setText(timesText(0));
    ActivityModel& activity = ctrls().get<ActivityCtrl>().getModel();
    // Without a time window in the activity model, txtTime keeps the text of its layout.
    if (const ActivityTimeInfo* window = activity.getTimeInfoById(ActivityConst::ActivityIds::CRAZY_BOX))
        needUIChild<Text>("txtTime").setText(activity.formatYNTime(window->sTime, window->eTime));
    Node& timesPanel = needUIChild("pnlTimes");
    _times =
        &timesPanel.add<HTMLLabel>(HTMLLabelParams{.textWidth = timesPanel.size().width, .fontSize = TIMES_FONT_SIZE});
    // Anchored by its middle at the panel's middle, the label stays centred whatever the length of
    // its text.
    _times->setAnchor({0.5F, 0.5F});
    _times->setPosition(timesPanel.size().width / 2, timesPanel.size().height / 2);
    setButtonLabel();

    // One button with two tasks: it starts the shuffle while _started is false and closes the
    // board once it is true.
    _lottery->onClick([this] {
        if (_started) return viewMgr().close(*this);
        start();
    });
    award.onClick([] { viewMgr().show(CRAZY_BOX_REWARD); });
    rule.onClick([] {
        // A missing rule row still opens the rule window, with default parameters.
        const RuleConfig* row = _C<RuleConfig>().find(RULE_KEY);
        viewMgr().show(RULE_VIEW, row ? RuleViewParams{.title = row->name, .content = row->content} : RuleViewParams{});
    });
    close.onClick([this] { viewMgr().close(*this); });

    // The model and its events are bound before the request below, so that its answer finds the
    // listeners in place.
    setModel(&model());
    addModelEvent(CrazyBoxModel::EVENT_GET_INFO, [this] { redraw(); });
    addModelEvent(CrazyBoxModel::EVENT_OPEN_SUC, [this](const CrazyOpenResult& result) { onOpened(result); });
    ctrls().get<CrazyBoxCtrl>().getInfo();
}

// Rebuilds the whole board from the model. A cell ends in one of three states: opened with its
// prize, closed and open to touch when other boxes are open, or face up and untouchable when none
// is.
void CrazyBoxView::redraw() {
    const CrazyBoxInfo* info = model().getInfo();
    if (!info) return;
    const auto& opened = model().getOpenBox();
    // Any answer shows a cycle with no box open face up again, even after the start.
    _started = !opened.empty();
    // start turns the button off and leaves it to the end of the shuffle to turn it on. The loop
    // below stops those actions together with their final call, so the button has to be turned on
    // here.
    _lottery->setTouchEnabled(true);
    setButtonLabel();
    const auto& prizes = model().getConf();
    const auto table = _C<CrazyBoxConfig>();
    for (size_t i = 0; i < _cells.size(); ++i) {
        Cell& cell = _cells[i];
        const int pos = static_cast<int>(i) + 1;
        // An answer may arrive in the middle of a shuffle or a glow: the box then stands away from
        // its home and the light is still showing.
        cell.box->stopAllActions();
        cell.box->setPosition(cell.home);
        cell.light->stopAllActions();
        cell.light->setVisible(false);
        const auto found = opened.find(pos);
        if (_started && found == opened.end()) {
            closeBox(cell);
            cell.panel->setTouchEnabled(true);
            continue;
        }
        cell.panel->setTouchEnabled(false);
        // An opened box shows the row of the prize id the model gives for it; a face-up one goes
        // by board order, so position 3 shows prizes[2]. Null remains when the table lacks the id
        // or the cycle has fewer prizes.
        const CrazyBoxConfig* prize = found != opened.end() ? table.find(found->second)
                                      : i < prizes.size()   ? &prizes[i]
                                                            : nullptr;
        cell.received->setVisible(found != opened.end());
        if (prize) {
            showPrize(cell, *prize);
        } else {
            if (found != opened.end()) logWarning("crazy_config has no prize {} for the box at {}", found->second, pos);
            // Without a prize the box is drawn open and empty, so that no picture or name from an
            // earlier state remains.
            cell.box->setImage(BOX_OPEN);
            cell.icon->setVisible(false);
            cell.name->setVisible(false);
        }
    }
    _num->setText(timesText(info->leftTimes));
    // Zero clears the line, so an old recharge text does not stay behind.
    _times->setString(info->needRecharge != 0 ? fmt::sprintf(_T("ACTIVITY_LOTTERY_TIMES"), info->needRecharge)
                                              : std::string());
}

// Closes and shuffles the boxes without asking the server anything; the shuffle is for show, as
// each box returns to its own home.
void CrazyBoxView::start() {
    _started = true;
    // _started is already true, so a touch on the button during the shuffle would close the board.
    _lottery->setTouchEnabled(false);
    setButtonLabel();
    const Vec2 middle{_list->size().width / 2, _list->size().height / 2};
    for (Cell& cell : _cells) {
        closeBox(cell);
        cell.panel->setTouchEnabled(false);
        // The box's own cell holds it: the middle of the board in the cell's terms.
        const Vec2 gather = cell.panel->toLocal(_list->toWorld(middle));
        // Copied for the handler below, which runs after the loop's `cell` has gone out of scope.
        Widget* panel = cell.panel;
        cell.box->stopAllActions();
        // The box takes 0.1 s to the middle, waits 0.5 - 0.1 = 0.4 s and takes 0.1 s back, 0.6 s
        // in all. Only then does its panel take touches.
        cell.box->runAction(sequence(easeIn(moveTo(GATHER_TIME, gather)), delay(SCATTER_AFTER - GATHER_TIME),
                                     easeIn(moveTo(GATHER_TIME, cell.home)), call([this, panel] {
                                         panel->setTouchEnabled(true);
                                         _lottery->setTouchEnabled(true);
                                     })));
    }
}

void CrazyBoxView::onOpened(const CrazyOpenResult& result) {
    // Positions count from 1: 12 means _cells[11], while 0 or a number past the board is dropped.
    if (result.pos < 1 || result.pos > static_cast<int>(_cells.size())) return;
    Cell& cell = _cells[static_cast<size_t>(result.pos - 1)];
    const CrazyBoxConfig* prize = _C<CrazyBoxConfig>().find(result.id);
    const CrazyBoxInfo* info = model().getInfo();
    _num->setText(timesText(info ? info->leftTimes : 0));
    cell.panel->setTouchEnabled(false);
    // Whatever movement the box still has ends here, and it is revealed at its home.
    cell.box->stopAllActions();
    cell.box->setPosition(cell.home);
    if (!prize) {
        logWarning("the crazy box opened prize {}, which crazy_config lacks", result.id);
        // The prize cannot be shown, so the board asks for the full state and leaves the drawing
        // to redraw.
        return ctrls().get<CrazyBoxCtrl>().getInfo();
    }
    showPrize(cell, *prize);
    cell.received->setVisible(true);
    cell.light->setVisible(true);
    // Each glow starts from the same angle and makes 720 degrees in 3 s, two full turns, before
    // the light hides itself.
    cell.light->setRotation(0);
    cell.light->stopAllActions();
    cell.light->runAction(sequence(rotateBy(GLOW_TIME, GLOW_TURN), hide()));
    // A prize that carries a gun is entered in the role's model here; the popup gets only the
    // picture and the text.
    if (prize->award.gunId) ctrls().get<RoleCtrl>().getModel().addGun(*prize->award.gunId);
    viewMgr().showAwards({.awards = {{.icon = prize->icon, .name = prize->content}}, .callback = [] {
                              // The board may have gone meanwhile; the model says whether the cycle is done.
                              if (!ctrls().has<CrazyBoxCtrl>()) return;
                              CrazyBoxCtrl& ctrl = ctrls().get<CrazyBoxCtrl>();
                              // With eleven boxes open nothing is asked; with the twelfth the
                              // request brings in the next state.
                              if (ctrl.getModel().getOpenBox().size() >= static_cast<size_t>(CrazyBoxModel::BOXES))
                                  ctrl.getInfo();
                          }});
}

// Sets the picture, icon and name only. The stamp, the light and the touch state are left to the
// caller, since redraw and onOpened treat them differently.
void CrazyBoxView::showPrize(Cell& cell, const CrazyBoxConfig& prize) {
    cell.box->setImage(BOX_OPEN);
    cell.icon->setVisible(true);
    cell.name->setVisible(true);
    cell.icon->setImage(resPath::getIcon(prize.icon + ".png"));
    fitCrazyIcon(*cell.icon, WIDE_ICON, TALL_ICON);
    cell.name->setText(prize.content);
}

// Undoes showPrize and takes the stamp off; position, light and touch are again the caller's part.
void CrazyBoxView::closeBox(Cell& cell) {
    cell.box->setImage(BOX_CLOSED);
    cell.icon->setVisible(false);
    cell.name->setVisible(false);
    cell.received->setVisible(false);
}

// To be called after each change of _started, because the label does not follow it by itself.
void CrazyBoxView::setButtonLabel() {
    _lotteryLabel->setText(_T(_started ? "FIGHT_ICON_RECHARGE" : "CRAZY_STARD_LOTTERY"));
}

}  // namespace ondavel
