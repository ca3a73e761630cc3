/*
 * Builds the sign-in page from its layout and two config tables, then lets the activity model
 * drive it. Touches go out through ActivityCtrl and answers come back as model events: a new
 * record runs refresh, a successful draw starts the board, and a claimed award opens the award
 * popup. refresh reads the whole record again each time and needs the _boxes that onCreate fills.
 * Boxes count from 1 in the layout, in touchBox and in the claim, but from 0 in _boxes and the
 * config rows.
 */
#include "app/views/activity/activity_sign_disk.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/views/component/running_light_board.h"
#include "config/sign_disk_config.h"
#include "config/total_sign_config.h"
#include "engine/action/actions.h"
#include "engine/core/error.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "lib/filters/filters.h"

namespace ondavel {
namespace {

std::string boxFrame(const std::string& name) {
    return "day_sign/" + name + ".png";
}

}  // namespace

ActivitySignDisk::ActivitySignDisk(ActivityConfig row) : ActivityPage(UI_FILE, std::move(row)) {}

void ActivitySignDisk::onCreate() {
    _start = getUIChild<Button>("btnStart");
    _startLabel = getUIChild<Text>("txtBtn");
    _total = getUIChild<Text>("txtTotalSign");
    require(_start && _startLabel && _total, "ActivitySignDisk: the layout lacks a widget of the sign-in draw");

    // A race to cell 3, for example, takes 8 × 6 + 3 = 51 steps.
    _board = &add<RunningLightBoard>(RunningLightBoard::Params{
        .cells = getUINode(), .cellCount = CELLS, .baseTime = BASE_TIME, .laps = LAPS, .keepWinnersLit = true});
    for (const SignDiskConfig& cell : _C<SignDiskConfig>().rows()) _board->setCell(cell.id, cell.icon, cell.name);

    const auto& boxes = _C<TotalSignConfig>().rows();
    for (int i = 1; i <= BOXES; ++i) {
        Node* panel = getUIChild(fmt::format("pnlDay_{}", i));
        require(panel != nullptr, "ActivitySignDisk: the layout lacks a box");
        Box box{.picture = dynamic_cast<ImageView*>(seekChild(panel, "imgBox")),
                .light = seekChild(panel, "imgLight"),
                .tip = seekChild(panel, "pnlAward")};
        require(box.picture && box.light && box.tip, "ActivitySignDisk: a box lacks its parts");
        box.light->setVisible(false);
        // The turning never ends, even while the light is hidden, so refresh has only to switch
        // its visibility.
        box.light->runAction(forever(rotateBy(LIGHT_TURN, 360)));
        box.tip->setVisible(false);
        // A box beyond the config rows keeps its layout's look but still joins _boxes, so that
        // index - 1 stays right in touchBox.
        if (static_cast<size_t>(i) <= boxes.size()) {
            const TotalSignConfig& row = boxes[static_cast<size_t>(i - 1)];
            if (auto* day = dynamic_cast<Text*>(seekChild(panel, "txtDay"))) day->setText(fmt::format("{}天", row.day));
            if (auto* award = dynamic_cast<Text*>(seekChild(box.tip, "txtAward"))) award->setText(row.name);
            box.picture->setImage(boxFrame(row.boxClose));
        }
        box.picture->setTouchEnabled(true);
        box.picture->onClick([this, i] { touchBox(i); });
        _boxes.push_back(box);
    }
    _start->onClick([] { ctrls().get<ActivityCtrl>().signDraw(); });

    addModelEvent(ActivityModel::EVENT_GET_SIGN_DISK_INFO, [this] { refresh(); });
    addModelEvent(ActivityModel::EVENT_SIGN_DISK_SUC, [this](int cell) {
        // The button is shut at once, without waiting for a new record, so that no second draw is
        // offered during the race.
        showStart(true);
        _board->rollOne(cell);
    });
    addModelEvent(ActivityModel::EVENT_GET_SIGN_AWARD_SUC, [](int index) {
        const auto& rows = _C<TotalSignConfig>().rows();
        // The index counts from 1, so 0 or a number past the table shows no popup.
        if (index < 1 || static_cast<size_t>(index) > rows.size()) return;
        const TotalSignConfig& row = rows[static_cast<size_t>(index - 1)];
        viewMgr().showAwards({.awards = {AwardItem{.icon = row.awardIcon, .name = row.name}}});
    });
    refresh();
    ctrls().get<ActivityCtrl>().getSignDiskInfo();
}

void ActivitySignDisk::showStart(bool drawn) {
    _start->setEnabled(!drawn);
    enabledGray(*_start, drawn);
    _startLabel->setText(_T(drawn ? "SIGN_DISK_LABEL_2" : "SIGN_DISK_LABEL_1"));
}

void ActivitySignDisk::refresh() {
    const SignDiskInfo* info = model().getSignDiskInfo();
    _total->setText(fmt::sprintf(_T("SIGN_DISK_TOTAL_LABEL"), info ? info->signDaysNum : 0));
    showStart(info && info->isSigned);
    const auto& rows = _C<TotalSignConfig>().rows();
    for (size_t i = 0; i < _boxes.size() && i < rows.size(); ++i) {
        // Without a record, or with a list too short for this box, the state counts as 0.
        const int state = info && i < info->totalInfos.size() ? info->totalInfos[i] : 0;
        _boxes[i].light->setVisible(state == ActivityConst::Status::CAN_RECEIVE);
        _boxes[i].picture->setImage(
            boxFrame(state == ActivityConst::Status::HAVE_RECEIVE ? rows[i].boxOpen : rows[i].boxClose));
    }
}

void ActivitySignDisk::touchBox(int index) {
    Box& box = _boxes[static_cast<size_t>(index - 1)];
    // The light doubles as the claimable state: a lit box sends a claim, any other flips its tip.
    // After a claim the light stays on until refresh sees the new state.
    if (box.light->visible()) return ctrls().get<ActivityCtrl>().getTotalSignAward(index);
    box.tip->setVisible(!box.tip->visible());
}

}  // namespace ondavel
