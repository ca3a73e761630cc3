/*
 * Loads the state of the boxes and opens them, passing on only complete answers. An answer that
 * lacks a needed value is logged and leaves the BoxModel unchanged, as a refusal does.
 */
#include "app/ctrls/box_ctrl.h"

#include "app/messages/m_box.h"
#include "engine/core/log.h"
#include "proto/box.pb.h"

namespace ondavel {

void BoxCtrl::getInfo() {
    request(M_Box::getInfo, [this](const RequestResult<box::BoxInfo>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        const box::BoxInfo& info = *result.data;
        // Both numbers are tested for presence, not for value: a progress of 0 is valid and goes
        // through.
        if (!info.has_cur_charge_num() || !info.has_max_charge_num())
            return logWarning("box.getInfo came without the recharge progress or its threshold: ignored");
        getModel().setInfo({.curChargeNum = info.cur_charge_num(),
                            .maxChargeNum = info.max_charge_num(),
                            .data = {info.data().begin(), info.data().end()}});
    });
}

void BoxCtrl::open(int id) {
    request(M_Box::open, id, [this, id](const RequestResult<int32_t>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        if (!result.data) return logWarning("box.open came without its cards: ignored");
        // The answer is a single number, so the box it belongs to comes from the captured id.
        getModel().openSuc(*result.data, id);
    });
}

}  // namespace ondavel
