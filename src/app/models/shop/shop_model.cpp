/*
 * Builds one tab from the gold table, keeps what the server reports and turns a counted purchase
 * into popups. chargeSuccess looks the row up in the tabs and hands it to applyGoldPack, which
 * marks the stored status, asks for the month card's days where the row is one, and shows the
 * awards. The event that refreshes the cards comes last, so they read the changed status. equipGun
 * changes nothing here and reports success only from the room's callback.
 */
#include "app/models/shop/shop_model.h"

#include <algorithm>

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/shop_ctrl.h"
#include "config/material.h"
#include "config/shop_gun.h"

namespace ondavel {
namespace {

// The list getters return references, so the case without a status needs an empty list that
// outlives the call.
const std::vector<ShopStatusInfo::Entry> noEntries;

}  // namespace

ShopModel::ShopModel() {
    const bool store = ctrls().get<LoginCtrl>().getModel().isAppStore();
    ShopTab tab{.index = store ? ShopConst::Tab::GOLD : ShopConst::Tab::GUN,
                .name = _T(store ? "SHOP_TAB_GOLD" : "SHOP_TAB_GUN")};
    const auto table = _C<ShopGold>();
    // A row enters only if its store flag matches the edition. Should an id repeat, emplace keeps
    // the first row.
    for (const ShopGold& row : table.rows())
        if (row.isStoreRow() == store) tab.config.emplace(row.id, row);
    _tabs.push_back(std::move(tab));
}

const ShopTab* ShopModel::tabAt(int position) const {
    // Tested before the cast, since position 0 would otherwise become -1 and wrap to a huge index.
    if (position < 1 || position > static_cast<int>(_tabs.size())) return nullptr;
    return &_tabs[static_cast<size_t>(position - 1)];
}

void ShopModel::setShopInfo(ShopStatusInfo info) {
    _shopInfo = std::move(info);
    dispatchEvent(EVENT_GET_SHOP_INFO);
}

const std::vector<ShopStatusInfo::Entry>& ShopModel::getGoldShopInfo() const {
    return _shopInfo ? _shopInfo->gold : noEntries;
}

const std::vector<ShopStatusInfo::Entry>& ShopModel::getGiftShopInfo() const {
    return _shopInfo ? _shopInfo->gift : noEntries;
}

const std::vector<ShopStatusInfo::Entry>& ShopModel::getBagShopInfo() const {
    return _shopInfo ? _shopInfo->bag : noEntries;
}

void ShopModel::setMonthCardDays(int days) {
    _monthCardDays = days;
    dispatchEvent(EVENT_GET_MONTH_CARD_DAY);
}

void ShopModel::chargeSuccess(const ChargeSuccessInfo& info) {
    // Every tab follows the gold-pack rules, and the first tab that holds the row decides.
    for (const ShopTab& tab : _tabs) {
        auto row = tab.config.find(info.shopIndex);
        if (row == tab.config.end()) continue;
        applyGoldPack(row->second, info.isFirst);
        break;
    }
    dispatchEvent(EVENT_UPDATE_SHOP_ITEM_STATE);
}

std::vector<AwardItem> ShopModel::purchaseAwards(const ShopGold& row, bool isFirst) {
    std::vector<GoodsAward> gathered = row.goods;
    // Added to a copy, so the table's row keeps its own goods. Goods of 100 with first-buy goods
    // of 50 show 150 the first time and 100 after that.
    if (isFirst) gathered.insert(gathered.end(), row.firstBuy.begin(), row.firstBuy.end());
    int64_t gold = 0;
    std::vector<AwardItem> awards;
    const auto shopGuns = _C<ShopGun>();
    for (const GoodsAward& award : gathered) {
        if (award.goodsId) gold += award.amount;
        if (!award.gunId) continue;
        const auto& guns = shopGuns.rows();
        // A cannon's icon and name come from its shop row; a cannon without one adds no award to
        // the popup.
        auto gun = std::find_if(guns.begin(), guns.end(), [&](const ShopGun& g) { return g.gunId == *award.gunId; });
        if (gun != guns.end()) awards.push_back({.icon = gun->icon, .name = gun->name});
    }
    const Material* goldGoods = _C<Material>().find(Material::GOLD);
    awards.push_back({.goodsId = Material::GOLD, .name = std::to_string(gold) + (goldGoods ? goldGoods->name : "")});
    return awards;
}

void ShopModel::applyGoldPack(const ShopGold& row, bool isFirst) {
    // Before the first status there is nothing to mark, yet the awards below are still shown.
    if (_shopInfo)
        for (ShopStatusInfo::Entry& entry : _shopInfo->gold)
            if (entry.shopIndex == row.id) entry.status = true;
    if (row.isMonthCard()) ctrls().get<ShopCtrl>().getMonthCardDays();
    viewMgr().showAwards({.awards = purchaseAwards(row, isFirst)});
}

void ShopModel::equipGun(int gunId) {
    const RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    // The cap applies to the level sent: 8000 goes out as 5000, while 300 stays 300.
    const UpdateGunInfo change{
        .roleId = role.getRoleId(), .gunLevel = std::min(role.getGunLevel(), MAX_EQUIP_LEVEL), .gunType = gunId};
    // The answer may come after this model is gone, so the callback carries a lifetime token and
    // tests it before it touches any member.
    ctrls().get<CatchFishCtrl>().updateGun(change, [this, alive = lifetime().token()] {
        if (!alive.alive()) return;
        viewMgr().showTip({.text = _T("SHOP_EQUIP_SUCCESS")});
        dispatchEvent(EVENT_UPDATE_SHOP_ITEM_STATE);
    });
}

}  // namespace ondavel
