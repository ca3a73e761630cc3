/*
 * Carries two requests about the box board to the server and turns granted replies into model
 * updates: one rebuilds the cycle's state from a single record, the other reports one opened box.
 */
#include "app/ctrls/crazy_box_ctrl.h"

#include "app/messages/m_crazy_box.h"
#include "proto/crazy_box.pb.h"

namespace ondavel {

void CrazyBoxCtrl::getInfo() {
    request(M_CrazyBox::getInfo, [this](const RequestResult<crazy_box::CrazyBoxInfo>& result) {
        if (!result.ok()) return;
        const crazy_box::CrazyBoxInfo& info = *result.data;
        getModel().setInfo({.cycle = info.cycle(),
                            .positionIds = {info.position_ids().begin(), info.position_ids().end()},
                            .boxInfos = {info.box_infos().begin(), info.box_infos().end()},
                            .leftTimes = info.left_times(),
                            .chargeNum = info.charge_num()});
    });
}

void CrazyBoxCtrl::openBox(int pos) {
    request(M_CrazyBox::openBox, pos, [this, pos](const RequestResult<int32_t>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // The reply carries only an id, so the position is the one captured from the request; a
        // granted reply without an id counts as id 0.
        getModel().openSuc({.id = result.data.value_or(0), .pos = pos});
    });
}

}  // namespace ondavel
