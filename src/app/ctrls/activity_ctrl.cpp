#include "app/ctrls/activity_ctrl.h"

#include "app/messages/m_activity.h"
#include "app/messages/m_role.h"
#include "proto/activity.pb.h"

namespace ondavel {
namespace {

ActivityTimeInfo windowOf(const activity::ActivityTime& time) {
    return {.activityId = time.activity_id(), .status = time.status(), .sTime = time.s_time(), .eTime = time.e_time()};
}

// The first-charge reply that means the player has recharged.
constexpr int32_t FIRST_CHARGED = 1;

}  // namespace

ActivityCtrl::ActivityCtrl() {
    addEvents();
}

void ActivityCtrl::addEvents() {
    addEvent(M_Activity::onActivityTimeUpdate, [this](const ServerEvent<activity::ActivityTime>& event) {
        if (!event.data || !event.data->has_activity_id()) {
            logWarning("{} came without its window: ignored", event.name);
            return;
        }
        getModel().updateActivityTimeInfo(windowOf(*event.data));
    });
}

void ActivityCtrl::reset() {
    CtrlBase::reset();
    getModel().reset();
}

void ActivityCtrl::getActivityTime() {
    request(M_Activity::getActivityTime, [this](const RequestResult<activity::ActivityTimeList>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        std::vector<ActivityTimeInfo> list;
        for (const activity::ActivityTime& time : result.data->list()) list.push_back(windowOf(time));
        getModel().setActivityTimeInfo(std::move(list));
    });
}

void ActivityCtrl::getFirstChargeInfo() {
    request(M_Role::getFirstChargeInfo, [this](const RequestResult<int32_t>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        getModel().setFirstCharge(result.data == FIRST_CHARGED);
    });
}

}  // namespace ondavel
