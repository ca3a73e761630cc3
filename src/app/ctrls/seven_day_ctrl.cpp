#include "app/ctrls/seven_day_ctrl.h"

#include "app/messages/m_seven_day.h"
#include "proto/seven_day.pb.h"

namespace ondavel {

void SevenDayCtrl::getInfo() {
    request(M_SevenDay::getInfo, [this](const RequestResult<seven_day::SevenDayInfo>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        getModel().setInfo(result.data.value_or(seven_day::SevenDayInfo()));
    });
}

}  // namespace ondavel
