// The daily and the cumulative recharge's requests.
#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/messages/m_activity.h"
#include "app/views/view_mgr.h"
#include "proto/activity.pb.h"

namespace ondavel {
namespace {

// Shared by the daily and the cumulative recharge, whose replies have one shape; the callers test
// ok() first.
RechargeTierInfo tierInfo(const RequestResult<activity::RechargeTierInfo>& result) {
    RechargeTierInfo info;
    // No body gives an info with default fields, and the caller still hands it to the model.
    if (!result.data) return info;
    // The states are copied in the order sent, as the message goes with the reply.
    info.status.assign(result.data->status().begin(), result.data->status().end());
    info.price = result.data->price();
    return info;
}

}  // namespace

void ActivityCtrl::getDailyRechargeInfo() {
    request(M_Activity::getDailyRechargeInfo, [this](const RequestResult<activity::RechargeTierInfo>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        getModel().setDailyRechargeInfo(tierInfo(result));
    });
}

void ActivityCtrl::getDailyRechargeAward(int id) {
    request(M_Activity::getDailyRechargeAward, id, [this, id](const RequestResult<NoBody>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // The reply has no body: the id from the request tells the model which tier was claimed,
        // without asking for the info again.
        getModel().setDailyRechargeAward(id);
    });
}

void ActivityCtrl::getRoundRechargeInfo() {
    request(M_Activity::getRoundRechargeInfo, [this](const RequestResult<activity::RechargeTierInfo>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        getModel().setRoundRechargeInfo(tierInfo(result));
    });
}

void ActivityCtrl::getRoundRechargeAward(int id) {
    request(M_Activity::getRoundRechargeAward, id, [this, id](const RequestResult<NoBody>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // A cumulative tier goes through its own setter, so the same id in the two recharges is
        // kept apart.
        getModel().setRoundRechargeAward(id);
    });
}

}  // namespace ondavel
