// The daily tasks' claims.
#include "app/ctrls/activity_ctrl.h"
#include "app/messages/m_task.h"

namespace ondavel {

void ActivityCtrl::receiveAward(int taskId, const GoodsAward& award) {
    // The award is captured by copy, since the caller's reference may be gone by the time the
    // reply comes.
    request(M_Task::receiveAward, taskId, [this, taskId, award](const RequestResult<NoBody>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        getModel().receiveTaskAward(taskId);
        // A gunId of 0 means goods: goodsId 2 with amount 500 shows one item, while any other
        // gunId shows the gun by name.
        if (award.gunId)
            viewMgr().showAwards({.gunId = award.gunId, .name = award.name});
        else
            viewMgr().showAwards({.awards = {AwardItem{.goodsId = award.goodsId, .amount = award.amount}}});
    });
}

void ActivityCtrl::receiveTotalAward(const GoodsAward& award, const std::string& name) {
    request(M_Task::receiveTotalAward, [this, award, name](const RequestResult<NoBody>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // No popup from here: the model takes the award and its name.
        getModel().receiveTotalAward(award, name);
    });
}

}  // namespace ondavel
