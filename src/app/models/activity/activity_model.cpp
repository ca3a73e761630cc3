/*
 * Keeps the activities' state and announces its changes. The setters here store a server answer
 * and then dispatch an event, push a red point or both; a repeating tick counts the online awards
 * on, works out the time windows again and asks for fresh data when the day changes. The isOpen
 * and leftTime of a window are cached results, so code that changes the window list has to end
 * with recompute(). HUD red points go through the role model, while the activity centre's own go
 * out as EVENT_UPDATE_RED_POINT.
 */
#include "app/models/activity/activity_model.h"

#include <algorithm>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/seven_day_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/models/activity/activity_time_text.h"
#include "config/activity_config.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace ondavel {
namespace {

constexpr double TICK_INTERVAL = 1;
constexpr std::string_view ACTIVITY_ICON = "Activity";
constexpr std::string_view ONLINE_ICON = "Online";
constexpr std::string_view COUPON_ICON = "Coupon";
constexpr std::string_view ROLL_ICON = "Chongzhi";
constexpr std::string_view BOWL_ICON = "Treasure";
// A coupon prize's state once it is earned and not yet claimed.
constexpr int COUPON_CLAIMABLE = 1;

// Looks up a row that has to exist: a missing one fails the require with its id in the message, so
// callers use the reference without a check.
const ActivityConfig& activityRow(int id) {
    const ActivityConfig* row = _C<ActivityConfig>().find(id);
    require(row != nullptr, "activity_config has no row " + std::to_string(id));
    return *row;
}

}  // namespace

ActivityModel::ActivityModel() {
    ctrls().get<RoleCtrl>();
    const LoginModel& login = ctrls().get<LoginCtrl>().getModel();
    _funcStatus = login.getFuncStatus();
    // With no measured offset the server's clock is taken to equal the device's.
    _diffTimeToServer = login.getDiffTimeToServer().value_or(0);
    // Set before the tick starts, so that the first update compares against a real date and does
    // not take the start for a new day.
    _curDate = localNow(_diffTimeToServer);
    _tick = engine().scheduler().every(lifetime(), TICK_INTERVAL, [this] { onUpdate(); });
}

void ActivityModel::setActivityTimeInfo(std::vector<ActivityTimeInfo> list) {
    _activityTimeList = std::move(list);
    // Works the windows out now, since isOpen() would otherwise answer from unset results until
    // the next tick.
    recompute();
}

void ActivityModel::updateActivityTimeInfo(const ActivityTimeInfo& info) {
    auto entry = std::find_if(_activityTimeList.begin(), _activityTimeList.end(),
                              [&](const ActivityTimeInfo& e) { return e.activityId == info.activityId; });
    if (entry == _activityTimeList.end()) {
        logInfo("activity window {} changed, but it is not listed: ignored", info.activityId);
        return;
    }
    *entry = ActivityTimeInfo{
        .activityId = info.activityId, .status = info.status, .sTime = info.sTime, .eTime = info.eTime};
    // The new entry was built from the id, switch and bounds alone, so its isOpen and leftTime are
    // back at their defaults until this call.
    recompute();
}

// The pointer leads into the stored list: an update of the window changes what it shows, and the
// next setActivityTimeInfo() makes it invalid, so it should not be kept.
const ActivityTimeInfo* ActivityModel::getTimeInfoById(int id) const {
    auto entry = std::find_if(_activityTimeList.begin(), _activityTimeList.end(),
                              [&](const ActivityTimeInfo& e) { return e.activityId == id; });
    return entry == _activityTimeList.end() ? nullptr : &*entry;
}

bool ActivityModel::isOpen(int id) const {
    const ActivityTimeInfo* window = getTimeInfoById(id);
    // Both the server's switch and the time span have to agree. The span's result dates from the
    // last recompute(), so it can lag by up to one tick.
    return window && window->status && window->isOpen;
}

std::string ActivityModel::replaceContentTime(std::string_view content, int id) const {
    // The namespace is spelled out because the member of the same name hides the free function. A
    // null window, for an id not listed, is passed on as it is.
    return ondavel::replaceContentTime(content, getTimeInfoById(id), engine().clock().utcOffsetSeconds());
}

std::string ActivityModel::formatYNTime(int64_t sTime, int64_t eTime) const {
    return ondavel::formatYNTime(sTime, eTime, engine().clock().utcOffsetSeconds());
}

std::string ActivityModel::formatCNLeftTime(double seconds) const {
    return ondavel::formatCNLeftTime(seconds);
}

// The shared condition of the welfare tab and the "Activity" icon; the weekly sign-in is left out
// of it.
bool ActivityModel::redPointStatus() const {
    return checkTaskFinish() || checkSignDiskState();
}

void ActivityModel::checkRedPoint() {
    roleModel().pushRedPoint({.name = std::string(ACTIVITY_ICON), .status = redPointStatus()});
}

void ActivityModel::checkTypeRedPoint() {
    dispatchEvent(EVENT_UPDATE_RED_POINT,
                  ActivityRedPoint{.type = ActivityConst::TypeTab::WELFARE, .status = redPointStatus()});
}

void ActivityModel::checkBindRedPoint() {
    dispatchEvent(EVENT_UPDATE_RED_POINT, ActivityRedPoint{.activityId = ActivityConst::ActivityIds::BIND_PHONE,
                                                           .status = !roleModel().isBindPhone()});
    checkTypeRedPoint();
    checkRedPoint();
}

void ActivityModel::setFirstCharge(bool charged) {
    _isFirstCharge = charged;
    dispatchEvent(EVENT_UPDATE_FIRST_ICON);
}

AwardItem ActivityModel::getBindPhoneAward() const {
    const auto& award = activityRow(ActivityConst::ActivityIds::BIND_PHONE).params.award;
    require(award && award->goodsId, "activity_config row 5 has no goods award");
    return AwardItem{.goodsId = award->goodsId, .amount = award->amount};
}

bool ActivityModel::checkBossActivity() const {
    // The switch works in reverse: PRIZE being on hides the boss hours. It is read from the copy
    // taken at construction.
    if (_funcStatus.isOn(FuncStatus::PRIZE)) return false;
    const int minute = localNow().minuteOfDay();
    const auto& spans = activityRow(ActivityConst::ActivityIds::BOSS_COMING).params.time;
    // Both ends count, in minutes of the day: a span from 600 to 660 holds from 10:00 until the
    // end of the minute 11:00.
    return std::any_of(spans.begin(), spans.end(),
                       [&](const auto& span) { return span.from <= minute && minute <= span.to; });
}

// The offset is device time minus server time: with the device at 1000 and an offset of 30, the
// server's clock reads 970.
double ActivityModel::now() const {
    return epochNow() - _diffTimeToServer;
}

void ActivityModel::reset() {
    if (_tick) engine().scheduler().cancel(_tick);
    // Zero marks the tick as stopped, so a second reset() cancels nothing.
    _tick = 0;
}

void ActivityModel::onUpdate() {
    updateOnlineAward();
    recompute();
    checkRolloverDay();
}

// A bound of 0 means no limit on that side; the start is inclusive and the end exclusive. With
// sTime 100 and eTime 200, a window is open at 100, has 50 seconds left at 150 and is closed at
// 200. Without an end, leftTime comes out negative, so it has meaning only where eTime is set.
void ActivityModel::recompute() {
    const double current = now();
    for (ActivityTimeInfo& window : _activityTimeList) {
        window.isOpen = (window.sTime == 0 || static_cast<double>(window.sTime) <= current) &&
                        (window.eTime == 0 || static_cast<double>(window.eTime) > current);
        window.leftTime = static_cast<double>(window.eTime) - current;
    }
}

void ActivityModel::checkRolloverDay() {
    // The day of the month alone, on the server's clock seen in the device's zone.
    const LocalTime today = localNow(_diffTimeToServer);
    if (today.day == _curDate.day) return;
    // Stored before the requests go out, so the next tick finds the same day and does not send
    // them again.
    _curDate = today;
    ActivityCtrl& ctrl = ctrls().get<ActivityCtrl>();
    ctrl.getOnlineInfo();
    ctrl.getTaskList();
    ctrl.getSignInfo();
    ctrl.getSignDiskInfo();
    ctrls().get<SevenDayCtrl>().getInfo();
}

void ActivityModel::setOnlineInfo(OnlineAwardInfo info) {
    _online.set(std::move(info));
    roleModel().pushRedPoint({.name = std::string(ONLINE_ICON), .status = _online.claimable()});
}

void ActivityModel::updateOnlineAward() {
    // A tick that counts nothing leaves the red point and the listeners alone.
    if (!_online.tick()) return;
    roleModel().pushRedPoint({.name = std::string(ONLINE_ICON), .status = _online.claimable()});
    dispatchEvent(EVENT_UPDATE_ONLINE_AWARD);
}

void ActivityModel::setCouponInfo(CouponInfo info) {
    _couponInfo = std::move(info);
    _couponCards.clear();
    _couponAwards.clear();
    // Both boards are first laid out in full, with positions from 1, so that slots the server did
    // not mention still exist with their default face or state.
    for (int pos = 1; pos <= COUPON_CARDS; ++pos) _couponCards.push_back({.pos = pos});
    for (int index = 1; index <= COUPON_AWARDS; ++index) _couponAwards.push_back({.index = index});
    // Positions count from 1 and slots from 0, so position 12 fills slot 11; a position such as 0
    // or 13 is dropped, as it would write outside the board.
    for (const CouponCard& card : _couponInfo->cards)
        if (card.pos >= 1 && card.pos <= COUPON_CARDS) _couponCards[static_cast<size_t>(card.pos - 1)].type = card.type;
    for (const CouponAwardState& award : _couponInfo->awardStates)
        if (award.index >= 1 && award.index <= COUPON_AWARDS)
            _couponAwards[static_cast<size_t>(award.index - 1)].state = award.state;
    dispatchEvent(EVENT_GET_COUPON_INFO);
    checkCouponRedPoint();
}

bool ActivityModel::checkCouponStatus() const {
    if (!_couponInfo) return false;
    if (_couponInfo->leftTimes > 0) return true;
    // Reads the laid-out board, not the raw answer, so awards with an index out of range cannot
    // light the red point.
    return std::any_of(_couponAwards.begin(), _couponAwards.end(),
                       [](const CouponAwardState& award) { return award.state == COUPON_CLAIMABLE; });
}

void ActivityModel::checkCouponRedPoint() {
    roleModel().pushRedPoint({.name = std::string(COUPON_ICON), .status = checkCouponStatus()});
}

void ActivityModel::setRollInfo(RollInfo info) {
    _rollInfo = info;
    // A listener may store another record while the others still read this one.
    dispatchEvent(EVENT_GET_ROLL_INFO, info);
    // Reads the stored record after the listeners have run, so if one of them stored a newer
    // record, the red point follows that one.
    checkDiskRedPoint();
}

void ActivityModel::checkDiskRedPoint() {
    roleModel().pushRedPoint({.name = std::string(ROLL_ICON), .status = hasRollTimes()});
}

void ActivityModel::setBowlInfo(BowlInfo info) {
    _bowlInfo = info;
    // Sends the local copy, as setRollInfo() does, so a listener that stores another record does
    // not change what the rest receive.
    dispatchEvent(EVENT_GET_BOWL_INFO, info);
    checkBowlRedPoint();
}

void ActivityModel::checkBowlRedPoint() {
    roleModel().pushRedPoint({.name = std::string(BOWL_ICON), .status = checkBowlStatus()});
}

// Looked up on each call instead of being kept as a member; the const methods also get a role
// model they can change.
RoleModel& ActivityModel::roleModel() const {
    return ctrls().get<RoleCtrl>().getModel();
}

}  // namespace ondavel
