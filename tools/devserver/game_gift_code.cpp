// Gift codes: every code works once for each role, for a purse of gold; the code "CANNONS" gives two cannons too.
#include <algorithm>
#include <string_view>

#include "app/messages/m_misc.h"
#include "app/messages/m_role.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_record.h"
#include "devserver/text_util.h"
#include "proto/misc.pb.h"

namespace ondavel {
namespace {

// Redeems a code in one step: the set of used codes on the role decides whether it still counts,
// then the role is credited and the reply lists what was given. The reply only reports; the gold
// and cannons are already on the role when it is built.
constexpr int32_t goldGoods = 1;
constexpr int64_t giftGold = 10'000;
constexpr std::string_view cannonCode = "CANNONS";
constexpr int32_t giftCannons[] = {2, 4};

Reply<misc::MiscCodeResult> redeem(GameClient& client, RoleRecord& role, const misc::MiscCode& request) {
    std::string code = trimmed(request.code());
    if (code.empty()) return refuse(SystemError::argument);
    // The insert both checks and marks: its second is false if the trimmed code was already in the
    // set.
    if (!role.usedGiftCodes.insert(code).second) return refuse(SystemError::illegalOperation);
    role.gold += giftGold;
    client.push(M_Role::onGoldUpdate, role.gold);
    misc::MiscCodeResult result;
    if (code == cannonCode) {
        for (int32_t gun : giftCannons) {
            // An owned cannon is not added twice, but the reply names it either way.
            if (std::find(role.guns.begin(), role.guns.end(), gun) == role.guns.end()) role.guns.push_back(gun);
            result.add_misc_goods()->set_gun_id(gun);
        }
    }
    auto* goods = result.add_misc_goods();
    goods->set_goods_id(goldGoods);
    goods->set_amount(giftGold);
    return result;
}

}  // namespace

void addGiftCodeRequests(GameRoutes& routes, ServerState&) {
    routes.forRole(M_Misc::useMiscCode, redeem);
}

}  // namespace ondavel
