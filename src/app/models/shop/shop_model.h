#pragma once

#include <optional>
#include <vector>

#include "app/models/award_item.h"
#include "app/models/model_base.h"
#include "app/models/shop/charge_success_info.h"
#include "app/models/shop/shop_status_info.h"
#include "app/models/shop/shop_tab.h"

namespace ondavel {

// The shop's catalogue and state: the tab list built from the gold table for this login's edition, the status and
// the month-card days the server last gave, and what a counted purchase brings. It never touches the wallet: gold
// changes only by the role's balance push.
class ShopModel : public ModelBase {
public:
    // The shop's cards must work out their states again.
    static constexpr ModelEvent<> EVENT_UPDATE_SHOP_ITEM_STATE{"EVENT_UPDATE_SHOP_ITEM_STATE"};
    // A status arrived.
    static constexpr ModelEvent<> EVENT_GET_SHOP_INFO{"EVENT_GET_SHOP_INFO"};
    // Month-card days arrived.
    static constexpr ModelEvent<> EVENT_GET_MONTH_CARD_DAY{"EVENT_GET_MONTH_CARD_DAY"};
    // The highest multiplier a cannon change keeps.
    static constexpr int MAX_EQUIP_LEVEL = 5000;

    // Reads the edition from the login's switches, which must be known by now: the store edition sells its store
    // rows on a gold tab, every other build the other rows.
    ShopModel();

    // One entry, in either edition.
    const std::vector<ShopTab>& tabs() const { return _tabs; }
    // The tab at `position` (1 first); none beyond the list.
    const ShopTab* tabAt(int position) const;

    void setShopInfo(ShopStatusInfo info);
    const std::optional<ShopStatusInfo>& getShopInfo() const { return _shopInfo; }
    // The lists of the stored status; empty before the first.
    const std::vector<ShopStatusInfo::Entry>& getGoldShopInfo() const;
    const std::vector<ShopStatusInfo::Entry>& getGiftShopInfo() const;
    const std::vector<ShopStatusInfo::Entry>& getBagShopInfo() const;
    void setMonthCardDays(int days);
    std::optional<int> getMonthCardDays() const { return _monthCardDays; }

    // A counted purchase: marks the row bought, shows what it brought (the row's goods, and its first-buy goods
    // the first time, gold summed into one award shown last) and asks for the month card's days again after the
    // card. A row of no tab shows nothing; the cards are told to update either way.
    void chargeSuccess(const ChargeSuccessInfo& info);
    // The awards shown for a purchase of `row`, from the table, whatever gold the push reported.
    static std::vector<AwardItem> purchaseAwards(const ShopGold& row, bool isFirst);

    // Puts cannon `gunId` on the player's seat at the current multiplier (capped), through the room; the role's own
    // record changes only by the room's push.
    void equipGun(int gunId);

private:
    void applyGoldPack(const ShopGold& row, bool isFirst);

    std::vector<ShopTab> _tabs;
    std::optional<ShopStatusInfo> _shopInfo;
    std::optional<int> _monthCardDays;
};

}  // namespace ondavel
