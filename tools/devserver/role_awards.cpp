/*
 * Applies one award to a role's record and tells the client. A gun id takes precedence: when it is
 * set, the goods and the amount are ignored; otherwise the goods id picks the balance to raise.
 * The record changes before the push, so the client receives the new total and not the amount
 * added.
 */
#include "devserver/role_awards.h"

#include <algorithm>

#include "app/messages/m_role.h"
#include "config/material.h"
#include "devserver/game_client.h"
#include "devserver/role_record.h"
#include "engine/core/log.h"
#include "proto/role.pb.h"

namespace ondavel {
namespace {

// Keeps `guns` free of duplicates when a cannon is awarded again.
void own(RoleRecord& role, int32_t gun) {
    if (std::find(role.guns.begin(), role.guns.end(), gun) == role.guns.end()) role.guns.push_back(gun);
}

}  // namespace

void giveAward(GameClient& client, RoleRecord& role, const GoodsAward& award, int64_t now) {
    if (award.gunId) {
        const int32_t gun = *award.gunId;
        own(role, gun);
        if (award.time <= 0) return;
        // Counts from `now` and replaces an earlier end instead of adding to it: a cannon held
        // until 1500 and awarded for 600 seconds at 1000 ends at 1600.
        const int64_t endSec = now + award.time;
        auto held =
            std::find_if(role.endGuns.begin(), role.endGuns.end(), [&](const TimedGun& g) { return g.gunId == gun; });
        if (held != role.endGuns.end())
            held->endSec = endSec;
        else
            role.endGuns.push_back({gun, endSec});
        role::EndGun pushed;
        pushed.set_gun_id(gun);
        pushed.set_end_sec(endSec);
        client.push(M_Role::onGetActivityGun, pushed);
        return;
    }
    // An unset goods id becomes 0, which matches neither balance and is only logged.
    const int goods = award.goodsId.value_or(0);
    if (goods == Material::GOLD) {
        role.gold += award.amount;
        client.push(M_Role::onGoldUpdate, role.gold);
    } else if (goods == Material::TREASURE) {
        role.treasure += static_cast<int32_t>(award.amount);
        client.push(M_Role::onTreasureUpdate, role.treasure);
    } else {
        logInfo("role {} got {} of goods {}, which it keeps nowhere", role.id, award.amount, goods);
    }
}

}  // namespace ondavel
