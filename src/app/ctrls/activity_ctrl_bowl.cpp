// The treasure bowl's draw.
#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/messages/m_treasure_bowl.h"

namespace ondavel {

void ActivityCtrl::joinBowl() {
    request(M_TreasureBowl::join, [this](const RequestResult<int64_t>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // A granted draw without a number is passed on as 0, so the model still hears of the draw.
        getModel().joinBowlSuc(result.data.value_or(0));
    });
}

}  // namespace ondavel
