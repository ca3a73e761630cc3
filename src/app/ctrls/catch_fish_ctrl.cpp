#include "app/ctrls/catch_fish_ctrl.h"

#include "app/ctrls/game_ctrl.h"
#include "app/messages/m_catch_fish.h"
#include "proto/catch_fish.pb.h"

namespace ondavel {

void CatchFishCtrl::enterRoom(std::function<void()> callback) {
    request(M_CatchFish::enterRoom,
            [callback = std::move(callback)](const RequestResult<catch_fish::RoomInfo>& result) {
                if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
                // The room change drops this controller: nothing of it is touched afterwards.
                ctrls().get<GameCtrl>().enterRoom(result.data ? &*result.data : nullptr);
                if (callback) callback();
            },
            {.showView = true});
}

}  // namespace ondavel
