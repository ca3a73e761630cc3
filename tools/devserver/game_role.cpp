// The role's own requests: its information, the settings the client keeps on the server, its statuses and claims.
#include <nlohmann/json.hpp>

#include "app/messages/m_red_point.h"
#include "app/messages/m_role.h"
#include "config/return_award_config.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "devserver/text_util.h"
#include "engine/core/log.h"
#include "proto/role.pb.h"

namespace ondavel {
namespace {

// The skill charges' full values and the gold per golden-cannon card, the same for every role.
constexpr int64_t frozenGoldMax = 500'000;
constexpr int64_t critGoldMax = 500'000;
constexpr int64_t goldEnergyStep = 200'000;
// The reward for playing the new package, in gold.
constexpr int64_t changeBagAward = 5'000;

// Builds the whole reply from the record without changing it, so it can be asked for at any time.
// Permanent cannons go out as bare ids, timed ones as id and end second.
role::RoleInfo info(const RoleRecord& role) {
    role::RoleInfo info;
    info.set_gold(role.gold);
    info.set_treasure(role.treasure);
    info.set_gun(role.gun);
    info.set_gun_level(role.gunLevel);
    for (int32_t gun : role.guns) info.add_guns(gun);
    for (const TimedGun& timed : role.endGuns) {
        role::EndGun* gun = info.add_end_guns();
        gun->set_gun_id(timed.gunId);
        gun->set_end_sec(timed.endSec);
    }
    // The energy state and the costs below are fixed values, not read from the record, so they are
    // the same in every reply.
    info.set_is_energy(false);
    info.set_gold_gun_treauser(role.goldGunCards);
    info.set_gold_gun_gold_cost(0);
    info.set_gold_energy_step(goldEnergyStep);
    info.set_frozen_gold_cost(0);
    info.set_frozen_gold_max(frozenGoldMax);
    info.set_crit_gold_cost(0);
    info.set_crit_gold_max(critGoldMax);
    info.set_charge_num(role.chargeNum);
    // An empty number is left out of the message instead of being sent as empty text.
    if (!role.mobileNum.empty()) info.set_mobile_num(role.mobileNum);
    info.set_nickname(role.nickname);
    info.set_avatar(role.avatar);
    return info;
}

Reply<NoBody> saveSetting(RoleRecord& role, const role::Setting& setting) {
    // Kept only when it is the one JSON object that the client reads back.
    auto parsed = nlohmann::json::parse(setting.data(), nullptr, false);
    // With exceptions turned off, malformed or empty text parses to a discarded value, which is
    // not an object, so this one check covers both bad syntax and the wrong kind of value: "[1]"
    // is refused, "{}" is kept.
    if (!parsed.is_object()) return refuse(SystemError::argument);
    // The text is stored as it came, not written out again from the parsed value, so getSeting
    // returns exactly what was saved.
    role.setting = setting.data();
    return NoBody{};
}

Reply<NoBody> claimChangeBag(GameClient& client, RoleRecord& role) {
    if (role.changeBagClaimed) return refuse(SystemError::illegalOperation);
    // Set along with the payment, so a repeated claim is refused above and the gold is added once.
    role.changeBagClaimed = true;
    role.gold += changeBagAward;
    // The push carries the new total, not the gain: a role with 1,000 gold is told 6,000.
    client.push(M_Role::onGoldUpdate, role.gold);
    return NoBody{};
}

Reply<NoBody> changeInfo(RoleRecord& role, const role::ChangeRoleInfo& change) {
    std::string nickname = trimmed(change.nickname());
    // Both values are checked before either is written, so a refused change leaves the old
    // nickname and avatar in place. A nickname of spaces alone trims to nothing and is refused.
    if (nickname.empty() || !Roles::validAvatar(change.avatar())) return refuse(SystemError::argument);
    role.nickname = std::move(nickname);
    role.avatar = change.avatar();
    return NoBody{};
}

// The returning-player gift of the role's return status, once: its timed cannons and its gold.
Reply<NoBody> claimReturnGift(ServerState& state, GameClient& client, RoleRecord& role) {
    // A status of 0 or less skips the lookup, and a status without a row finds nothing; both end
    // in the refusal below with the record unchanged.
    const ReturnAwardConfig* gift =
        role.returnStatus > 0 ? state.table<ReturnAwardConfig>().find(role.returnStatus) : nullptr;
    if (!gift) return refuse(SystemError::illegalOperation);
    // Clearing the status is what makes the gift a single one: the next claim sees 0 and is
    // refused. The gift pointer came from the table, so it does not depend on this field.
    role.returnStatus = 0;
    for (const GoodsAward& award : gift->award) giveAward(client, role, award, state.now());
    return NoBody{};
}

// Hands over the cards the golden cannon gathered; the fishing room counts them.
Reply<NoBody> claimGoldEnergy(GameClient& client, RoleRecord& role) {
    // Having no cards is not an error: the request succeeds, with no push. With 3 cards and a
    // treasure of 10, the role ends at 13 and the push says 13.
    if (role.goldGunCards > 0) {
        role.treasure += role.goldGunCards;
        // Emptied only after the cards were added; the other order would add 0 and lose them.
        role.goldGunCards = 0;
        client.push(M_Role::onTreasureUpdate, role.treasure);
    }
    return NoBody{};
}

}  // namespace

// The gift handler keeps a reference to `state`, so `state` must outlive the routes. The other
// handlers work on the role's record alone.
void addRoleRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_Role::getRoleInfo,
                   [](GameClient& client, RoleRecord& role, int32_t roleId) -> Reply<role::RoleInfo> {
                       // A role may ask only about itself; another id is refused before the
                       // mailbox push.
                       if (roleId != role.id) return refuse(SystemError::argument);
                       // Every role's mailbox holds an unread welcome letter.
                       role::RedPoint mailbox;
                       mailbox.set_data("Mail");
                       // Pushed from inside the handler, so ahead of the reply, which is made once
                       // the handler has returned.
                       client.push(M_RedPoint::onActive, mailbox);
                       return info(role);
                   });
    routes.forRole(M_Role::getSeting, [](GameClient&, RoleRecord& role, NoBody) -> Reply<role::Setting> {
        role::Setting setting;
        setting.set_data(role.setting);
        return setting;
    });
    routes.forRole(M_Role::saveSeting, [](GameClient&, RoleRecord& role, const role::Setting& setting) {
        return saveSetting(role, setting);
    });
    // Reports the status without using it up; once the gift is claimed this answers 0.
    routes.forRole(M_Role::getReturnStatus,
                   [](GameClient&, RoleRecord& role, NoBody) -> Reply<int32_t> { return role.returnStatus; });
    routes.forRole(M_Role::getReturnAward, [&state](GameClient& client, RoleRecord& role, NoBody) {
        return claimReturnGift(state, client, role);
    });
    routes.forRole(M_Role::getChangeBagStatus,
                   [](GameClient&, RoleRecord& role, int32_t) -> Reply<role::ChangeBagStatus> {
                       role::ChangeBagStatus status;
                       // True means the reward can still be claimed, so the stored flag is
                       // inverted.
                       status.set_data(!role.changeBagClaimed);
                       return status;
                   });
    routes.forRole(M_Role::getChangeBagAward,
                   [](GameClient& client, RoleRecord& role, int32_t) { return claimChangeBag(client, role); });
    routes.forRole(M_Role::getFirstChargeInfo,
                   [](GameClient&, RoleRecord& role, NoBody) -> Reply<int32_t> { return role.chargeNum > 0 ? 1 : 0; });
    routes.forRole(M_Role::getFundJoinsStatus, [](GameClient&, RoleRecord&, NoBody) -> Reply<role::FundJoinStatus> {
        role::FundJoinStatus status;
        status.set_data(false);
        return status;
    });
    routes.forRole(M_Role::changeRoleInfo, [](GameClient&, RoleRecord& role, const role::ChangeRoleInfo& change) {
        return changeInfo(role, change);
    });
    // Only acknowledged; nothing in the record changes.
    routes.forRole(M_Role::loadOver, [](GameClient&, RoleRecord&, NoBody) -> Reply<NoBody> { return NoBody{}; });
    routes.forRole(M_Role::useGoldEnergy,
                   [](GameClient& client, RoleRecord& role, NoBody) { return claimGoldEnergy(client, role); });
}

}  // namespace ondavel
