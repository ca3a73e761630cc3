// The weekly sign-in's side of the activity model.
#include <algorithm>

#include "app/app.h"
#include "app/ctrls/role_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/models/activity/activity_model.h"
#include "app/views/view_mgr.h"
#include "config/cumulate_sign_config.h"
#include "config/daily_sign_config.h"
#include "engine/core/log.h"

namespace ondavel {
namespace {

// The prize of a sign-in row: a cannon is the role's at once, gold comes by the server's push.
void showPrize(const GoodsAward& award, const std::string& name, RoleModel& role) {
    if (award.gunId) {
        role.addGun(*award.gunId);
        viewMgr().showAwards({.gunId = award.gunId, .name = name});
        return;
    }
    viewMgr().showAwards({.awards = {AwardItem{.goodsId = award.goodsId, .amount = award.amount}}});
}

// Looks up a row by its place in the table, counted from 1, not by an id: with seven rows, 7 gives
// `rows[6]`, while 0 and 8 give null.
template <class Row>
const Row* rowAt(int position) {
    const auto& rows = _C<Row>().rows();
    if (position < 1 || static_cast<size_t>(position) > rows.size()) return nullptr;
    return &rows[static_cast<size_t>(position - 1)];
}

}  // namespace

// Replaces the whole record, so whatever the claims below had changed locally gives way to the new
// answer.
void ActivityModel::setSignInfo(WeekSignInfo info) {
    _signInfo = std::move(info);
    dispatchEvent(EVENT_GET_SIGN_INFO);
}

// Applies a claimed day without waiting for a fresh answer: the day is marked, the boxes it earns
// are opened, and only then are the listeners told and the prize shown.
void ActivityModel::getSignDayAwardSuc(int day) {
    if (!_signInfo) return;
    auto& days = _signInfo->dayList;
    if (day >= 1 && static_cast<size_t>(day) <= days.size())
        days[static_cast<size_t>(day - 1)] = ActivityConst::DaySignState::SIGNED;
    // Raised before the loop, which compares against the new total: with two days joined and a box
    // at day 3, this claim makes the total 3 and that box becomes GET.
    _signInfo->weekJoinNum += 1;
    const auto& boxes = _C<CumulateSignConfig>().rows();
    // Table rows and `weekList` are paired by position, so the loop stops at the shorter of the
    // two. The equality touches a box only at the claim that reaches its day.
    for (size_t i = 0; i < boxes.size() && i < _signInfo->weekList.size(); ++i)
        if (boxes[i].day == _signInfo->weekJoinNum) _signInfo->weekList[i] = ActivityConst::WeekSignState::GET;
    dispatchEvent(EVENT_GET_SIGN_INFO);
    if (const DailySignConfig* row = rowAt<DailySignConfig>(day))
        showPrize(row->award, row->name, roleModel());
    else
        logWarning("the weekly sign-in has no day {}", day);
    checkSignRedPoint();
}

// Marks the box as taken before the event goes out, so listeners reading the state see GOT. An
// unknown box changes no state and is logged.
void ActivityModel::getSignWeekAwardSuc(int box) {
    if (!_signInfo) return;
    auto& boxes = _signInfo->weekList;
    if (box >= 1 && static_cast<size_t>(box) <= boxes.size())
        boxes[static_cast<size_t>(box - 1)] = ActivityConst::WeekSignState::GOT;
    dispatchEvent(EVENT_GET_SIGN_INFO);
    if (const CumulateSignConfig* row = rowAt<CumulateSignConfig>(box))
        showPrize(row->award, row->name, roleModel());
    else
        logWarning("the weekly sign-in has no box {}", box);
    checkSignRedPoint();
}

// True when today's sign-in can be claimed or some box waits to be taken; false before the first
// answer.
bool ActivityModel::checkSignState() const {
    if (!_signInfo) return false;
    const auto& days = _signInfo->dayList;
    // `curIndex` counts from 1. A 0 becomes the largest `size_t` after the cast, which the bounds
    // test on the next line rejects.
    const auto today = static_cast<size_t>(_signInfo->curIndex - 1);
    if (today < days.size() && days[today] == ActivityConst::DaySignState::SIGN) return true;
    const auto& boxes = _signInfo->weekList;
    return std::find(boxes.begin(), boxes.end(), ActivityConst::WeekSignState::GET) != boxes.end();
}

void ActivityModel::checkSignRedPoint() {
    dispatchEvent(EVENT_UPDATE_RED_POINT,
                  ActivityRedPoint{.activityId = ActivityConst::ActivityIds::DAY_SIGN, .status = checkSignState()});
    checkTypeRedPoint();
    checkRedPoint();
}

}  // namespace ondavel
