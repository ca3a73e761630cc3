/*
 * Looks up a config row by id and copies its icon and name into an award line; an id without a row
 * gives an empty optional, which callers must test for.
 */
#include "app/utils/award_items.h"

#include <fmt/format.h>

#include "app/app.h"
#include "config/material.h"
#include "config/shop_gun.h"
#include "engine/core/log.h"

namespace ondavel {

std::optional<AwardItem> cannonAward(int gunId, const std::string& name) {
    const ShopGun* gun = _C<ShopGun>().find(gunId);
    if (!gun) {
        logWarning("no shop_gun row for the awarded cannon {}: not shown", gunId);
        return std::nullopt;
    }
    return AwardItem{.icon = gun->icon, .name = name.empty() ? gun->name : name};
}

std::optional<AwardItem> goodsAward(int goodsId, int64_t amount) {
    const Material* goods = _C<Material>().find(goodsId);
    if (!goods) {
        logWarning("no material row for the awarded goods {}: not shown", goodsId);
        return std::nullopt;
    }
    // The amount is written in full, never shortened to ten thousands: 30000 stays 30000.
    return AwardItem{.icon = goods->icon, .name = fmt::format("{}{}", amount, goods->name)};
}

}  // namespace ondavel
