#include "app/ctrls/arena_ctrl.h"

#include "app/messages/m_catch_fish.h"
#include "proto/catch_fish.pb.h"

namespace ondavel {

void ArenaCtrl::getDoingArena() {
    request(M_CatchFish::getDoingArena, [this](const RequestResult<catch_fish::DoingArena>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        getModel().setDoingArena(result.data.value_or(catch_fish::DoingArena()));
    });
}

}  // namespace ondavel
