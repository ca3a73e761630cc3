// The online awards' claim, on the activity controller.
#include "app/ctrls/activity_ctrl.h"
#include "app/messages/m_online_award.h"
#include "app/views/component/show_awards_params.h"
#include "app/views/view_mgr.h"
#include "proto/online_award.pb.h"

namespace ondavel {

void ActivityCtrl::receiveOnlineAward(int id, const GoodsAward& award) {
    // `award` is copied, as the caller's reference may be gone when the reply comes. The id is not
    // kept, because the reply brings the got steps itself.
    request(M_OnlineAward::receiveAward, id, [this, award](const RequestResult<online_award::OnlineAwardInfo>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        const online_award::OnlineAwardInfo& info = *result.data;
        // The model is brought up to date before the popup is asked for.
        getModel().setOnlineInfo(
            {.onlineTimeLen = info.online_time_len(), .gotTypes = {info.got_types().begin(), info.got_types().end()}});
        ShowAwardsParams shown;
        // A gun is shown by id and name, without an amount; gunId 0 falls to the goods, say
        // goodsId 3 with amount 200.
        if (award.gunId) {
            shown.gunId = award.gunId;
            shown.name = award.name;
        } else {
            shown.awards = {{.goodsId = award.goodsId, .amount = award.amount}};
        }
        viewMgr().showAwards(std::move(shown));
    });
}

}  // namespace ondavel
