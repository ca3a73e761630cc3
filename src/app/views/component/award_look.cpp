/*
 * Both lookups go to the material table only when the award's own text is empty and it has a goods
 * id.
 */
#include "app/views/component/award_look.h"

#include "app/app.h"
#include "config/material.h"

namespace ondavel {

std::string awardIcon(const AwardItem& award) {
    // Without an id the own icon is returned even if empty, so the optional is never read unset
    // below.
    if (!award.icon.empty() || !award.goodsId) return award.icon;
    const Material* goods = _C<Material>().find(*award.goodsId);
    return goods ? goods->iconBig : std::string();
}

std::string awardName(const AwardItem& award) {
    if (!award.name.empty() || !award.goodsId) return award.name;
    const Material* goods = _C<Material>().find(*award.goodsId);
    return goods ? goods->name : std::string();
}

}  // namespace ondavel
