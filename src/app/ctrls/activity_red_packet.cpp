// The red packets' opening, on the activity controller.
#include "app/ctrls/activity_ctrl.h"
#include "app/messages/m_red_money.h"
#include "app/views/view_mgr.h"
#include "proto/red_money.pb.h"

namespace ondavel {

void ActivityCtrl::openBag() {
    request(M_RedMoney::openBag, [this](const RequestResult<red_money::RedPacketResult>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        const red_money::RedPacketResult& body = *result.data;
        // The own amount comes from award_info; when that is unset, protobuf reads it as a default
        // message, so no null check is needed.
        RedPacketResult data{.amount = body.award_info().amount()};
        // The lines keep the order sent, as nothing is sorted here; without any, the result still
        // goes to the model.
        for (const red_money::RedPacketRank& line : body.rank_info())
            data.rankInfo.push_back(
                {.nickname = line.nickname(), .getTime = line.get_time(), .goldNum = line.gold_num()});
        getModel().setRedPacketData(data);
    });
}

}  // namespace ondavel
