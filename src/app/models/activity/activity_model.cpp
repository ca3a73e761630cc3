#include "app/models/activity/activity_model.h"

#include <algorithm>

#include "app/app.h"
#include "app/ctrls/role_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/models/activity/activity_time_text.h"
#include "config/activity_config.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace ondavel {
namespace {

constexpr double TICK_INTERVAL = 1;
constexpr std::string_view ACTIVITY_ICON = "Activity";

const ActivityConfig& activityRow(int id) {
    const ActivityConfig* row = _C<ActivityConfig>().find(id);
    require(row != nullptr, "activity_config has no row " + std::to_string(id));
    return *row;
}

}  // namespace

ActivityModel::ActivityModel() {
    ctrls().get<RoleCtrl>();
    _curDate = localNow(_diffTimeToServer);
    _tick = engine().scheduler().every(lifetime(), TICK_INTERVAL, [this] { onUpdate(); });
}

void ActivityModel::setActivityTimeInfo(std::vector<ActivityTimeInfo> list) {
    _activityTimeList = std::move(list);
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
    recompute();
}

const ActivityTimeInfo* ActivityModel::getTimeInfoById(int id) const {
    auto entry = std::find_if(_activityTimeList.begin(), _activityTimeList.end(),
                              [&](const ActivityTimeInfo& e) { return e.activityId == id; });
    return entry == _activityTimeList.end() ? nullptr : &*entry;
}

bool ActivityModel::isOpen(int id) const {
    const ActivityTimeInfo* window = getTimeInfoById(id);
    return window && window->status && window->isOpen;
}

std::string ActivityModel::replaceContentTime(std::string_view content, int id) const {
    return ondavel::replaceContentTime(content, getTimeInfoById(id), engine().clock().utcOffsetSeconds());
}

std::string ActivityModel::formatYNTime(int64_t sTime, int64_t eTime) const {
    return ondavel::formatYNTime(sTime, eTime, engine().clock().utcOffsetSeconds());
}

std::string ActivityModel::formatCNLeftTime(double seconds) const {
    return ondavel::formatCNLeftTime(seconds);
}

bool ActivityModel::redPointStatus() const {
    return false;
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
    const int minute = localNow().minuteOfDay();
    const auto& spans = activityRow(ActivityConst::ActivityIds::BOSS_COMING).params.time;
    return std::any_of(spans.begin(), spans.end(),
                       [&](const auto& span) { return span.from <= minute && minute <= span.to; });
}

double ActivityModel::now() const {
    return epochNow() - _diffTimeToServer;
}

void ActivityModel::reset() {
    if (_tick) engine().scheduler().cancel(_tick);
    _tick = 0;
}

void ActivityModel::onUpdate() {
    recompute();
    checkRolloverDay();
}

void ActivityModel::recompute() {
    const double current = now();
    for (ActivityTimeInfo& window : _activityTimeList) {
        window.isOpen = (window.sTime == 0 || static_cast<double>(window.sTime) <= current) &&
                        (window.eTime == 0 || static_cast<double>(window.eTime) > current);
        window.leftTime = static_cast<double>(window.eTime) - current;
    }
}

bool ActivityModel::checkRolloverDay() {
    const LocalTime today = localNow(_diffTimeToServer);
    if (today.day == _curDate.day) return false;
    _curDate = today;
    return true;
}

RoleModel& ActivityModel::roleModel() const {
    return ctrls().get<RoleCtrl>().getModel();
}

}  // namespace ondavel
