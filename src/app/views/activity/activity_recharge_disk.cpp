/*
 * Draws the recharge wheel and runs its rolls. A click goes through rollOne to ActivityCtrl; the
 * model's success event brings the won cell to onRolled, which starts the light, and the board's
 * finished callback leads to raceEnded, which shows the award and marks the cell. Roll records
 * take a separate path, through showRollInfo, to the counters and marks. _racing is set from
 * onRolled to raceEnded, so that onExit can release the role's events if the page leaves in
 * mid-race.
 */
#include "app/views/activity/activity_recharge_disk.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/views/activity/activity_view_name.h"
#include "app/views/component/running_light_board.h"
#include "config/goods_award.h"
#include "config/recharge_disk_config.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

// Where each cell stands on the ring, from its lower left corner, in race order clockwise from the top left.
constexpr Vec2 CELL_PLACES[ActivityRechargeDisk::CELLS] = {{0, 219},   {125, 219}, {250, 219}, {375, 219},
                                                           {375, 146}, {375, 73},  {375, 0},   {250, 0},
                                                           {125, 0},   {0, 0},     {0, 73},    {0, 146}};

// The start button while a race runs.
constexpr uint8_t DIMMED = 128;

ActivityModel& model() {
    return ctrls().get<ActivityCtrl>().getModel();
}

// The label hangs from the panel's top left corner, so further lines extend it downwards. The
// panel's height is read once, here.
HTMLLabel& addLabel(Node& panel, float fontSize, float width) {
    auto& label = panel.add<HTMLLabel>(HTMLLabelParams{.textWidth = width, .fontSize = fontSize});
    label.setAnchor({0, 1});
    label.setPosition(0, panel.size().height);
    return label;
}

// A button without a text child named txtBtn is left as it is.
void setButtonText(Button& button, const std::string& text) {
    if (auto* caption = dynamic_cast<Text*>(ViewBase::seekChild(&button, "txtBtn"))) caption->setText(text);
}

}  // namespace

ActivityRechargeDisk::ActivityRechargeDisk(ActivityConfig row) : ViewBase(UI_FILE), _row(std::move(row)) {
    // Laid out from its lower left at its own size: the layout stands in the middle of the page.
    if (Node* layout = getUINode()) {
        setSize(layout->size());
        setAnchor({0.5F, 0.5F});
        // A layout centred on its own position, say 600 by 400, moves to (300, 200) and so covers
        // the page from (0, 0).
        layout->setPosition(layout->size().width / 2, layout->size().height / 2);
    }
}

ActivityRechargeDisk::~ActivityRechargeDisk() = default;

void ActivityRechargeDisk::onCreate() {
    _ring = getUIChild("pnlRing");
    _roll = getUIChild<Button>("btnRollOne");
    _add = getUIChild<Button>("btnAdd");
    _times = getUIChild<Text>("txtTimes");
    _timesTitle = getUIChild<Text>("txtLeftTimes");
    _over = getUIChild<Text>("txtOver");
    Node* hint = getUIChild("pnlTimes");
    Node* content = getUIChild("pnlContent");
    // The methods below use these controls without further null checks, so a layout that lacks one
    // has to be stopped here.
    require(_ring && _roll && _add && _times && _timesTitle && _over && hint && content,
            "ActivityRechargeDisk: the layout lacks a control of the recharge page");

    buildCells();
    setButtonText(*_roll, _T("ACTIVITY_LOTTERY_START"));
    setButtonText(*_add, _T("TXT_RECHARGE"));
    _over->setText(_T("ACTIVITY_LOTTERY_OVER_TIP"));
    _timesTitle->setText(_T("ACTIVITY_LOTTERY_TIMES_TITILE"));
    _hint = &addLabel(*hint, HINT_FONT_SIZE, hint->size().width);
    // Zero stands here until showRollInfo writes the record's needCharge.
    _hint->setString(fmt::sprintf(_T("ACTIVITY_LOTTERY_TIMES"), 0));
    addLabel(*content, RULE_FONT_SIZE, RULE_WIDTH).setString(ruleText());

    _roll->onClick([this] { rollOne(); });
    _add->onClick([] { viewMgr().close(ACTIVITY_VIEW); });

    setModel(&model());
    addModelEvent(ActivityModel::EVENT_GET_ROLL_INFO, [this](const RollInfo& info) { showRollInfo(info); });
    addModelEvent(ActivityModel::EVENT_ROLL_DISK_SUCCESS, [this](int id) { onRolled(id); });
    // The event brings later records, so one that the model already holds is drawn at once. The
    // cells and labels must exist by then.
    if (const RollInfo* info = model().getRollInfo()) showRollInfo(*info);
}

std::string ActivityRechargeDisk::ruleText() const {
    std::string text = model().replaceContentTime(_row.content, _row.id);
    // The row marks its dates as the window's rule does; they are filled the same way rather than shown raw.
    if (text.find("%s") == std::string::npos) return text;
    const ActivityTimeInfo* window = model().getTimeInfoById(_row.id);
    // sprintf reads the whole text as a format, so a literal percent sign in a row that uses "%s"
    // must be written "%%". Without a time window the dates become an empty string.
    return fmt::sprintf(text, window ? model().formatYNTime(window->sTime, window->eTime) : std::string());
}

// Clones the template under the names pnlItem_1 to pnlItem_12, by which the other methods find the
// cells again. The board comes after the clones, as it is handed the ring that holds them.
void ActivityRechargeDisk::buildCells() {
    Node* cellTemplate = getUIChild("pnlItem");
    require(cellTemplate != nullptr, "ActivityRechargeDisk: the layout lacks the cell template");
    cellTemplate->setVisible(false);
    for (int k = 1; k <= CELLS; ++k) {
        auto copy = cloneTemplate(*cellTemplate);
        copy->setName(fmt::format("pnlItem_{}", k));
        copy->setVisible(true);
        copy->setAnchor({0, 0});
        // Cell ids count from 1 and the table from 0: cell 5 takes entry 4, (375, 146), just below
        // the top right corner.
        copy->setPosition(CELL_PLACES[k - 1]);
        _ring->addChild(std::move(copy));
    }
    // A roll here has a single winner, so the callback passes on the first id alone. The board's
    // own award display is off because raceEnded shows the award.
    auto& board = add<RunningLightBoard>(RunningLightBoard::Params{.cells = _ring,
                                                                   .cellCount = CELLS,
                                                                   .baseTime = BASE_TIME,
                                                                   .laps = LAPS,
                                                                   .keepWinnersLit = true,
                                                                   .locked = {_roll},
                                                                   .finished =
                                                                       [this](const std::vector<int>& won) {
                                                                           if (!won.empty()) raceEnded(won.front());
                                                                       },
                                                                   .showAwards = false});
    _board = &board;
    // The cell table is the one the row names; this client knows only the wheel's.
    if (_row.params.config != RechargeDiskConfig::TABLE)
        logWarning("the recharge page's row {} names the cell table {}", _row.id, _row.params.config);
    const auto table = _C<RechargeDiskConfig>();
    for (int k = 1; k <= CELLS; ++k)
        if (const RechargeDiskConfig* row = table.find(k)) _board->setCell(k, row->icon, row->content);
    // Cell 1 is lit before the first race.
    if (Node* first = seekChild(_ring, "pnlItem_1")) seekChild(first, "imgSelect")->setVisible(true);
}

// Also false before buildCells has made the board.
bool ActivityRechargeDisk::running() const {
    return _board && _board->running();
}

// Can run again for the same record: the texts are overwritten and the won marks are just switched
// on. An id without a cell is skipped.
void ActivityRechargeDisk::showRollInfo(const RollInfo& info) {
    _times->setText(std::to_string(info.rollNum));
    _hint->setString(fmt::sprintf(_T("ACTIVITY_LOTTERY_TIMES"), info.needCharge));
    for (int id : info.getIds)
        if (Node* cell = seekChild(_ring, fmt::format("pnlItem_{}", id)))
            seekChild(cell, "pnlGotSign")->setVisible(true);
    endTest(info);
}

// With 12 or more ids recorded, the closing text takes the place of the counter and both buttons;
// with 11 they are left alone.
void ActivityRechargeDisk::endTest(const RollInfo& info) {
    if (info.getIds.size() >= static_cast<size_t>(CELLS)) {
        _over->setVisible(true);
        for (Node* node : {static_cast<Node*>(_times), static_cast<Node*>(_timesTitle), static_cast<Node*>(_add),
                           static_cast<Node*>(_roll)})
            node->setVisible(false);
    }
    // Separate from the test above: the hint goes once needCharge is 0, even with cells left to
    // win.
    if (info.needCharge == 0) _hint->setVisible(false);
}

void ActivityRechargeDisk::rollOne() {
    // The model's count decides. With no roll left, no request goes out, and the alert's button
    // closes the centre.
    if (model().getRollTimes() < 1) {
        AlertParams alert{.size = {ALERT_WIDTH, ALERT_HEIGHT},
                          .type = AlertViewType::CONFIRM,
                          .title = _row.title,
                          .content = _T("ACTIVITY_LOTTERY_TEN_NOT_ENOUGH"),
                          .name = ALERT_NAME};
        alert.buttons.push_back({.handler = [] { viewMgr().close(ACTIVITY_VIEW); }});
        viewMgr().alert(std::move(alert));
        return;
    }
    // The board keeps the last winner lit, so the highlight goes back to cell 1 alone before a new
    // roll.
    for (int k = 1; k <= CELLS; ++k)
        if (Node* cell = seekChild(_ring, fmt::format("pnlItem_{}", k)))
            seekChild(cell, "imgSelect")->setVisible(k == 1);
    ctrls().get<ActivityCtrl>().rollDisk(1);
}

// An id outside 1 to 12 starts no race and leaves _racing as it was, but the count and the end
// test still follow the model.
void ActivityRechargeDisk::onRolled(int id) {
    if (id >= 1 && id <= CELLS) {
        _racing = true;
        _board->rollOne(id);
        _roll->setOpacity(DIMMED);
    }
    _times->setText(std::to_string(model().getRollTimes()));
    if (const RollInfo* info = model().getRollInfo()) endTest(*info);
}

void ActivityRechargeDisk::raceEnded(int id) {
    // Cleared first, so that an onExit from here on does not release the events a second time.
    _racing = false;
    _roll->setOpacity(255);
    if (const RechargeDiskConfig* row = _C<RechargeDiskConfig>().find(id)) {
        // A gun id takes precedence over goods. A cell without a config row shows no award but is
        // still marked as won below.
        if (row->award.gunId)
            viewMgr().showAwards({.gunId = row->award.gunId});
        else
            viewMgr().showAwards({.awards = {{.goodsId = row->award.goodsId, .amount = row->award.amount}}});
    }
    // Outside the award test, so a missing config row cannot keep the events held back.
    releasePushes();
    if (Node* cell = seekChild(_ring, fmt::format("pnlItem_{}", id))) seekChild(cell, "pnlGotSign")->setVisible(true);
}

// Does nothing without a session or a RoleCtrl, so onExit may call it when either is already gone.
void ActivityRechargeDisk::releasePushes() {
    if (app().hasSession() && ctrls().has<RoleCtrl>()) ctrls().get<RoleCtrl>().unfreezeEvents();
}

void ActivityRechargeDisk::onExit() {
    ViewBase::onExit();
    // A page that leaves in mid-race may not reach raceEnded, so the release happens here. The
    // exchange clears the flag in the same step, which keeps a second exit from repeating it.
    if (std::exchange(_racing, false)) releasePushes();
}

}  // namespace ondavel
