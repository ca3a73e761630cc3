// The sign-in draw's side of the activity model.
#include <algorithm>

#include "app/app.h"
#include "app/models/activity/activity_const.h"
#include "app/models/activity/activity_model.h"
#include "config/total_sign_config.h"

namespace ondavel {

void ActivityModel::setSignDiskInfo(SignDiskInfo info) {
    _signDiskInfo = std::move(info);
    dispatchEvent(EVENT_GET_SIGN_DISK_INFO);
}

// Records today's draw; `id` is only passed on with the event. The day total must rise before the
// boxes are compared with it.
void ActivityModel::signDraw(int id) {
    if (!_signDiskInfo) _signDiskInfo.emplace();
    _signDiskInfo->signDaysNum += 1;
    _signDiskInfo->isSigned = true;
    const auto& boxes = _C<TotalSignConfig>().rows();
    auto& states = _signDiskInfo->totalInfos;
    // With six days signed and a box at day 7, this draw makes the total 7 and sets that box to
    // CAN_RECEIVE. Boxes pair with table rows by position, up to the shorter list.
    for (size_t i = 0; i < boxes.size() && i < states.size(); ++i)
        if (boxes[i].day == _signDiskInfo->signDaysNum) states[i] = ActivityConst::Status::CAN_RECEIVE;
    // Both events follow the state changes, so a listener to either one reads the new total and
    // boxes.
    dispatchEvent(EVENT_SIGN_DISK_SUC, id);
    dispatchEvent(EVENT_GET_SIGN_DISK_INFO);
    checkSignDiskRedPoint();
}

// Without stored info nothing happens at all, not even the events. A box outside the list changes
// no state, but its number is still announced.
void ActivityModel::getTotalSignAward(int box) {
    if (!_signDiskInfo) return;
    auto& states = _signDiskInfo->totalInfos;
    if (box >= 1 && static_cast<size_t>(box) <= states.size())
        states[static_cast<size_t>(box - 1)] = ActivityConst::Status::HAVE_RECEIVE;
    dispatchEvent(EVENT_GET_SIGN_DISK_INFO);
    dispatchEvent(EVENT_GET_SIGN_AWARD_SUC, box);
    checkSignDiskRedPoint();
}

// Needs the activity open and its info present. An unsigned day is enough by itself; after the
// draw, only a box waiting to be taken keeps this true.
bool ActivityModel::checkSignDiskState() const {
    if (!isOpen(ActivityConst::ActivityIds::MONTH_SIGN) || !_signDiskInfo) return false;
    if (!_signDiskInfo->isSigned) return true;
    const auto& boxes = _signDiskInfo->totalInfos;
    return std::find(boxes.begin(), boxes.end(), ActivityConst::Status::CAN_RECEIVE) != boxes.end();
}

void ActivityModel::checkSignDiskRedPoint() {
    dispatchEvent(EVENT_UPDATE_RED_POINT, ActivityRedPoint{.activityId = ActivityConst::ActivityIds::MONTH_SIGN,
                                                           .status = checkSignDiskState()});
    checkTypeRedPoint();
    checkRedPoint();
}

}  // namespace ondavel
