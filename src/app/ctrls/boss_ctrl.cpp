/*
 * Feeds the BossModel from two sides: the kill push, listened to from construction on, and the two
 * record requests. A refused request leaves the model alone, but a granted one always reaches its
 * setter, even when the answer has no body.
 */
#include "app/ctrls/boss_ctrl.h"

#include "app/app.h"
#include "app/messages/m_boss.h"
#include "app/views/view_mgr.h"
#include "engine/core/log.h"
#include "proto/boss.pb.h"

namespace ondavel {

BossCtrl::BossCtrl() {
    addEvent(M_Boss::onKillBoss, [this](const ServerEvent<boss::BossKillInfo>& event) {
        // The body is optional, so it is tested before its field. Only the boss id is required;
        // the role is passed on as it reads.
        if (!event.data || !event.data->has_boss_id()) {
            logWarning("a boss kill without its fish: skipped");
            return;
        }
        getModel().killBoss({.bossId = event.data->boss_id(), .roleId = event.data->role_id()});
    });
}

void BossCtrl::getKillInfo() {
    request(M_Boss::getKillInfo, [this](const RequestResult<boss::BossKillList>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        std::vector<BossKillRecord> items;
        // Without a body the list stays empty and is still handed over, so the model learns that
        // there are no records.
        if (result.data)
            for (const auto& item : result.data->items())
                items.push_back({.time = item.time(), .nickname = item.nickname(), .prizeId = item.prize_id()});
        getModel().setKillInfo(items);
    });
}

void BossCtrl::getMyKillInfo() {
    request(M_Boss::getMyKillInfo, [this](const RequestResult<boss::MyBossKillList>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        std::vector<MyBossKillRecord> items;
        if (result.data)
            for (const auto& item : result.data->items()) {
                // Only the exact number of FINISHED counts as finished. Any other number becomes
                // DOING, so the model never gets a state outside these two.
                const auto state = item.state() == static_cast<int>(MyBossKillRecord::State::FINISHED)
                                       ? MyBossKillRecord::State::FINISHED
                                       : MyBossKillRecord::State::DOING;
                items.push_back({.prizeId = item.prize_id(), .time = item.time(), .state = state});
            }
        getModel().setMyKillInfo(items);
    });
}

}  // namespace ondavel
