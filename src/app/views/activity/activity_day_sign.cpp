/*
 * Shows the week's sign-in: a slot for each day and a row of boxes for the days signed in total.
 * Creation builds slots and boxes from the config tables and keeps pointers to the parts that
 * change; refresh then sets those parts from the model's sign info, and runs again at each
 * sign-info event. Touches change no sign state here: they send a request to the activity
 * controller, and the picture follows when the model reports. Slots, boxes and the model's lists
 * are matched by position, so their order must agree.
 */
#include "app/views/activity/activity_day_sign.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/utils/res_path.h"
#include "app/views/component/alert_params.h"
#include "config/cumulate_sign_config.h"
#include "config/daily_sign_config.h"
#include "config/material.h"
#include "engine/action/actions.h"
#include "engine/core/error.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

// A missing node or one that is not a Text is passed over, so captions are optional, unlike the
// parts checked with require.
void setText(Node* parent, std::string_view name, const std::string& text) {
    if (auto* label = dynamic_cast<Text*>(ViewBase::seekChild(parent, name))) label->setText(text);
}

std::string boxFrame(const std::string& name) {
    return "day_sign/" + name + ".png";
}

// "25000金币": the amount and the goods' name.
std::string prizeText(const GoodsAward& award) {
    // An award without a goods id, or with an id the table lacks, shows its amount alone.
    const Material* goods = award.goodsId ? _C<Material>().find(*award.goodsId) : nullptr;
    return fmt::format("{}{}", award.amount, goods ? goods->name : std::string());
}

void signDay(int day) {
    ctrls().get<ActivityCtrl>().getSignDayAward(day);
}

}  // namespace

ActivityDaySign::ActivityDaySign(ActivityConfig row) : ActivityPage(UI_FILE, std::move(row)) {}

// The slots and boxes must exist before refresh, which writes into them. The first refresh draws
// what the model already holds, or the blank state, and the request at the end comes after the
// listener is in place.
void ActivityDaySign::onCreate() {
    _bar = getUIChild<ProgressBar>("barAward");
    require(_bar && getUIChild("pnlDays") && getUIChild("pnlAwards"),
            "ActivityDaySign: the layout lacks a part of the weekly sign-in");
    addModelEvent(ActivityModel::EVENT_GET_SIGN_INFO, [this] { refresh(); });
    buildDays();
    setText(getUINode(), "txtTip", _T("ACTIVITY_DAY_SIGN_TIP"));
    buildBoxes();
    refresh();
    ctrls().get<ActivityCtrl>().getSignInfo();
}

void ActivityDaySign::buildDays() {
    Node* days = getUIChild("pnlDays");
    const auto& rows = _C<DailySignConfig>().rows();
    for (int i = 1; i <= DAYS; ++i) {
        Node* item = seekChild(days, fmt::format("pnlItem{}", i));
        require(item != nullptr, "ActivityDaySign: the layout lacks a day");
        Slot slot{.select = seekChild(item, "imgSelect"),
                  .mask = seekChild(item, "imgMask"),
                  .signedMark = seekChild(item, "imgGotSign"),
                  .sign = dynamic_cast<Button*>(seekChild(item, "btnSign")),
                  .mend = dynamic_cast<Button*>(seekChild(item, "btnMendSign"))};
        require(slot.select && slot.mask && slot.signedMark && slot.sign && slot.mend,
                "ActivityDaySign: a day lacks its parts");
        // All state parts start hidden; refresh turns on those that fit the day's state.
        for (Node* part :
             {slot.select, slot.mask, slot.signedMark, static_cast<Node*>(slot.sign), static_cast<Node*>(slot.mend)})
            part->setVisible(false);
        slot.sign->setTitleText(_T("ACTIVITY_DAY_SIGN_LABEL"));
        slot.mend->setTitleText(_T("ACTIVITY_DAY_SIGN_MEND_LABEL"));
        // The table may have fewer rows than DAYS. A day beyond it keeps its slot, so positions
        // still match, but gets no texts and no handlers.
        if (static_cast<size_t>(i) <= rows.size()) {
            const DailySignConfig& row = rows[static_cast<size_t>(i - 1)];
            setText(item, "txtDay", row.name);
            setText(item, "txtName", prizeText(row.award));
            if (auto* icon = dynamic_cast<ImageView*>(seekChild(item, "imgIcon")))
                (void)icon->setImage(resPath::getIcon(row.icon + ".png"));
            // Copied out so that the handlers carry the day's number by value. It is the table's
            // own day that is sent, not the slot's position.
            const int day = row.day;
            slot.sign->onClick([day] { signDay(day); });
            // Mending sends the same request as signing, but only from the alert's first button;
            // the second has no handler.
            slot.mend->onClick([day] {
                viewMgr().alert({.size = MEND_ALERT_SIZE,
                                 .type = AlertViewType::CONFIRM,
                                 .content = _T("ACTIVITY_DAY_SIGN_MEND_TIP"),
                                 .buttons = {{.handler = [day] { signDay(day); }}, {}},
                                 .name = MEND_ALERT});
            });
        }
        _slots.push_back(slot);
    }
}

void ActivityDaySign::buildBoxes() {
    Node* awards = getUIChild("pnlAwards");
    Node* templ = seekChild(awards, "pnlAwardItem");
    require(templ != nullptr, "ActivityDaySign: the layout lacks the box template");
    templ->setVisible(false);
    const auto& rows = _C<CumulateSignConfig>().rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const CumulateSignConfig& row = rows[i];
        Node& item = awards->add(cloneTemplate(*templ));
        // Shown explicitly because the template was hidden just before it was cloned.
        item.setVisible(true);
        // Uses the same fraction of DAYS as the bar's percentage, so a box stands where the bar
        // reaches its day: a row whose day equals DAYS sits at BAR_WIDTH, where the bar is at 100.
        item.setPosition(static_cast<float>(row.day) / DAYS * BAR_WIDTH, BOX_Y);
        Box box{.picture = dynamic_cast<ImageView*>(seekChild(&item, "imgBoxIcon")),
                .light = seekChild(&item, "imgLight"),
                .tip = seekChild(&item, "pnlTipAward")};
        require(box.picture && box.light && box.tip, "ActivityDaySign: a box lacks its parts");
        box.light->setVisible(false);
        // The light turns from the start, even while hidden; refresh only switches its visibility.
        box.light->runAction(forever(rotateBy(LIGHT_TURN, -360)));
        box.tip->setVisible(false);
        (void)box.picture->setImage(boxFrame(row.boxClose));
        box.picture->setTouchEnabled(true);
        // Captures the index and not the box's address, since _boxes may move its elements as it
        // grows.
        box.picture->onClick([this, i] { touchBox(i); });
        setText(&item, "txtDay", fmt::format("{}{}", row.day, _T("ACTIVITY_DAY_SIGN_UNIT")));
        setText(box.tip, "txtTipAward", row.name);
        // Only the last box gets the bubble. Its order of -1 keeps it behind the box's picture,
        // and it takes no touches itself.
        if (i + 1 == rows.size()) {
            auto& bubble = item.add<ImageView>("day_sign/day_bubble.png");
            bubble.setAnchor({0.5F, 0.5F});
            bubble.setPosition(BUBBLE_AT);
            bubble.setZOrder(-1);
            bubble.setTouchEnabled(false);
        }
        _boxes.push_back(box);
    }
}

// Works without sign info as well: each state falls back to 0, no day is selected and the bar is
// empty. The same fallback covers lists shorter than the slots or boxes.
void ActivityDaySign::refresh() {
    const WeekSignInfo* info = model().getSignInfo();
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        const int state = info && i < info->dayList.size() ? info->dayList[i] : 0;
        slot.sign->setVisible(state == ActivityConst::DaySignState::SIGN);
        slot.mend->setVisible(state == ActivityConst::DaySignState::MEND_SIGN);
        slot.signedMark->setVisible(state == ActivityConst::DaySignState::SIGNED);
        slot.mask->setVisible(state == ActivityConst::DaySignState::SIGNED);
        // curIndex counts from 1, so a value of 3 selects the slot at index 2.
        slot.select->setVisible(info && info->curIndex == static_cast<int>(i) + 1);
    }
    _bar->setPercent(info ? static_cast<float>(info->weekJoinNum) / DAYS * 100 : 0);
    const auto& rows = _C<CumulateSignConfig>().rows();
    for (size_t i = 0; i < _boxes.size() && i < rows.size(); ++i) {
        Box& box = _boxes[i];
        box.state = info && i < info->weekList.size() ? info->weekList[i] : 0;
        const bool got = box.state == ActivityConst::WeekSignState::GOT;
        (void)box.picture->setImage(boxFrame(got ? rows[i].boxOpen : rows[i].boxClose));
        box.light->setVisible(box.state == ActivityConst::WeekSignState::GET);
        // A box already taken shows its open picture and no longer accepts touches.
        box.picture->setTouchEnabled(!got);
    }
}

// Closes the other boxes' tips first, so at most one is open. A box that cannot be taken yet
// toggles its tip, while one that is ready sends the request.
void ActivityDaySign::touchBox(size_t index) {
    for (size_t i = 0; i < _boxes.size(); ++i)
        if (i != index) _boxes[i].tip->setVisible(false);
    Box& box = _boxes[index];
    if (box.state == ActivityConst::WeekSignState::CANNOT_GET) {
        box.tip->setVisible(!box.tip->visible());
    } else if (box.state == ActivityConst::WeekSignState::GET) {
        // The controller is given a number from 1, so the box at index 0 asks for award 1.
        ctrls().get<ActivityCtrl>().getSignWeekAward(static_cast<int>(index) + 1);
    }
}

}  // namespace ondavel
