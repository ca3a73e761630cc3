/*
 * Keeps the activity model in step with the server, turning protobuf messages into the model's own
 * structs on the way. News comes by two roads: pushes, whose handlers the constructor registers,
 * and replies to the get methods, taken in their callbacks. Both end in the model, and where a
 * push and a reply carry the same message they share one converter. A refused request leaves its
 * callback before the model is touched, so the last known state stays; some refusals show a tip,
 * others are silent.
 */
#include "app/ctrls/activity_ctrl.h"

#include "app/errors/activity_error.h"
#include "app/messages/m_activity.h"
#include "app/messages/m_coupon.h"
#include "app/messages/m_online_award.h"
#include "app/messages/m_red_money.h"
#include "app/messages/m_role.h"
#include "app/messages/m_sign.h"
#include "app/messages/m_sign_disk.h"
#include "app/messages/m_task.h"
#include "app/messages/m_treasure_bowl.h"
#include "engine/core/log.h"
#include "proto/activity.pb.h"
#include "proto/coupon.pb.h"
#include "proto/online_award.pb.h"
#include "proto/sign.pb.h"
#include "proto/sign_disk.pb.h"
#include "proto/task.pb.h"
#include "proto/treasure_bowl.pb.h"

namespace ondavel {
namespace {

// The rain's status while it runs.
constexpr int32_t RED_PACKET_RUNNING = 1;

ActivityTimeInfo windowOf(const activity::ActivityTime& time) {
    return {.activityId = time.activity_id(), .status = time.status(), .sTime = time.s_time(), .eTime = time.e_time()};
}

DailyTaskInfo taskOf(const task::DailyTaskInfo& task) {
    return {.taskId = task.task_id(), .state = task.state(), .finishedCount = task.finished_count()};
}

RollInfo rollOf(const activity::RollInfo& roll) {
    return {.rollNum = roll.roll_num(),
            .needCharge = roll.need_charge(),
            .getIds = {roll.get_ids().begin(), roll.get_ids().end()}};
}

// The iterator pair picks the vector's range constructor, as iterators are no ints: a field of 2
// and 5 gives a vector of 2 and 5. The copy outlives the message.
template <class T>
std::vector<int> listOf(const google::protobuf::RepeatedField<T>& field) {
    return {field.begin(), field.end()};
}

// Returns void, which lets a callback leave on failure with a single `return showErrorTip(...)`.
void showErrorTip(ErrorCode code) {
    viewMgr().showErrorMsg(code);
}

// The first-charge reply that means the player has recharged.
constexpr int32_t FIRST_CHARGED = 1;

}  // namespace

ActivityCtrl::ActivityCtrl() {
    addEvents();
}

// The handlers look the model up when a push comes and hold a bare `this`, so they must be gone
// before the controller is.
void ActivityCtrl::addEvents() {
    addEvent(M_RedMoney::onStart, [this](const ServerEvent<NoBody>&) { getModel().redPacketStart(); });
    addEvent(M_RedMoney::onEnd, [this](const ServerEvent<NoBody>&) { getModel().redPacketEnd(); });
    addEvent(M_RedMoney::onMoneySend, [this](const ServerEvent<NoBody>&) { getModel().redPacketSend(); });
    addEvent(M_Task::onTaskUpdate, [this](const ServerEvent<task::DailyTaskInfo>& event) {
        // An unset id would read as the field's default and the update would go to the wrong task,
        // so the id's presence is checked, not only the body.
        if (!event.data || !event.data->has_task_id()) {
            logWarning("{} came without its task: ignored", event.name);
            return;
        }
        getModel().updateDailyTasks(taskOf(*event.data));
    });
    addEvent(M_Activity::onRollInfoUpdate, [this](const ServerEvent<activity::RollInfo>& event) {
        if (!event.data) {
            logWarning("{} came without its rolls: ignored", event.name);
            return;
        }
        getModel().setRollInfo(rollOf(*event.data));
    });
    addEvent(M_Activity::onActivityTimeUpdate, [this](const ServerEvent<activity::ActivityTime>& event) {
        // The id says which window changed; without it the update has no target.
        if (!event.data || !event.data->has_activity_id()) {
            logWarning("{} came without its window: ignored", event.name);
            return;
        }
        getModel().updateActivityTimeInfo(windowOf(*event.data));
    });
}

// The override replaces the inherited reset, so HttpCtrl's part has to be called by name; without
// that call only the model would be cleared.
void ActivityCtrl::reset() {
    HttpCtrl::reset();
    getModel().reset();
}

void ActivityCtrl::getActivityTime() {
    request(M_Activity::getActivityTime, [this](const RequestResult<activity::ActivityTimeList>& result) {
        if (!result.ok()) return showErrorTip(result.errorCode);
        std::vector<ActivityTimeInfo> list;
        // The list is built aside and handed over in one go; a reply without windows still reaches
        // the model, as an empty list.
        for (const activity::ActivityTime& time : result.data->list()) list.push_back(windowOf(time));
        getModel().setActivityTimeInfo(std::move(list));
    });
}

void ActivityCtrl::getFirstChargeInfo() {
    request(M_Role::getFirstChargeInfo, [this](const RequestResult<int32_t>& result) {
        if (!result.ok()) return showErrorTip(result.errorCode);
        // A reply without a number compares unequal, so only a plain 1 counts as charged; 0 or no
        // value gives false.
        getModel().setFirstCharge(result.data == FIRST_CHARGED);
    });
}

void ActivityCtrl::getOnlineInfo() {
    request(M_OnlineAward::getInfo, [this](const RequestResult<online_award::OnlineAwardInfo>& result) {
        if (!result.ok()) return showErrorTip(result.errorCode);
        // receiveOnlineAward gets the same message back after a claim and stores it through the
        // same setter.
        getModel().setOnlineInfo(
            {.onlineTimeLen = result.data->online_time_len(), .gotTypes = listOf(result.data->got_types())});
    });
}

void ActivityCtrl::getTaskList() {
    request(M_Task::getTaskList, [this](const RequestResult<task::DailyTaskList>& result) {
        if (!result.ok()) return showErrorTip(result.errorCode);
        // The total state belongs to the list as a whole; the pushes that change single tasks
        // through updateDailyTasks do not carry it.
        DailyTaskList list{.totalState = result.data->total_state()};
        for (const task::DailyTaskInfo& task : result.data->tasks()) list.tasks.push_back(taskOf(task));
        getModel().setDailyTasks(std::move(list));
    });
}

void ActivityCtrl::getRollInfo() {
    request(M_Activity::getRollInfo, [this](const RequestResult<activity::RollInfo>& result) {
        // Has to stand before the general check, which would otherwise show a tip for a wheel that
        // is merely closed.
        if (result.errorCode == ActivityError::diskNotOpen) return;
        if (!result.ok()) return showErrorTip(result.errorCode);
        getModel().setRollInfo(rollOf(*result.data));
    });
}

void ActivityCtrl::getSignInfo() {
    request(M_Sign::getInfo, [this](const RequestResult<sign::WeekSignInfo>& result) {
        if (!result.ok()) return showErrorTip(result.errorCode);
        const sign::WeekSignInfo& info = *result.data;
        getModel().setSignInfo({.dayList = listOf(info.day_list()),
                                .curIndex = info.cur_index(),
                                .weekJoinNum = info.week_join_num(),
                                .weekList = listOf(info.week_list())});
    });
}

void ActivityCtrl::getSignDiskInfo() {
    request(M_SignDisk::getInfo, [this](const RequestResult<sign_disk::SignDiskInfo>& result) {
        if (!result.ok()) return showErrorTip(result.errorCode);
        const sign_disk::SignDiskInfo& info = *result.data;
        getModel().setSignDiskInfo({.signDaysNum = info.sign_days_num(),
                                    .isSigned = info.is_signed(),
                                    .totalInfos = listOf(info.total_infos())});
    });
}

void ActivityCtrl::getCouponInfo() {
    request(M_Coupon::getInfo, [this](const RequestResult<coupon::CouponInfo>& result) {
        if (!result.ok()) return;
        CouponInfo info{.leftTimes = result.data->left_times(), .needCharge = result.data->need_charge()};
        // Filled by position, here and for the award states: the order of the structs' fields, pos
        // before type and index before state, must hold.
        for (const coupon::CouponCard& card : result.data->cards()) info.cards.push_back({card.pos(), card.type()});
        for (const coupon::CouponAwardState& award : result.data->award_states())
            info.awardStates.push_back({award.index(), award.state()});
        getModel().setCouponInfo(std::move(info));
    });
}

void ActivityCtrl::getRedPacketStatus() {
    request(M_RedMoney::getActivityStatus, [this](const RequestResult<int32_t>& result) {
        if (!result.ok()) return showErrorTip(result.errorCode);
        // Another status changes nothing and is not told as an end: that comes by the onEnd push.
        if (result.data == RED_PACKET_RUNNING) getModel().redPacketStart();
    });
}

void ActivityCtrl::getBowlInfo() {
    request(M_TreasureBowl::getInfo, [this](const RequestResult<treasure_bowl::BowlInfo>& result) {
        if (!result.ok()) return;
        const treasure_bowl::BowlInfo& bowl = *result.data;
        getModel().setBowlInfo({.joinTimes = bowl.join_times(),
                                .leftTimes = bowl.left_times(),
                                .leftGold = bowl.left_gold(),
                                .needCharge = bowl.need_charge()});
    });
}

}  // namespace ondavel
