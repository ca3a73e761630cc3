/*
 * Starts purchases by platform and keeps the shop's state current from the server. buy() first
 * resolves the id to a row of a built tab, then Android hands an order to the host and platforms
 * other than iOS send a test request to the server. On Android the host's answer is ignored; the
 * charge-success push, subscribed to in the constructor, is what updates the model. Shop status
 * and month-card days are stored only from a reply that has a body.
 */
#include "app/ctrls/shop_ctrl.h"

#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/sdk_ctrl.h"
#include "app/messages/m_role.h"
#include "app/messages/m_shop.h"
#include "app/models/shop/shop_order.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "proto/role.pb.h"
#include "proto/shop.pb.h"

namespace ondavel {
namespace {

// An entry without a row id cannot be matched to a shop row, so it is dropped and the rest are
// kept in order. A missing status is not checked and comes through as the field's default.
std::vector<ShopStatusInfo::Entry> entries(const google::protobuf::RepeatedPtrField<shop::ShopIndexStatus>& list) {
    std::vector<ShopStatusInfo::Entry> out;
    for (const shop::ShopIndexStatus& entry : list) {
        if (!entry.has_shop_index()) {
            logWarning("shop status: an entry without a row id, skipped");
            continue;
        }
        out.push_back({.shopIndex = entry.shop_index(), .status = entry.status()});
    }
    return out;
}

}  // namespace

ShopCtrl::ShopCtrl() {
    addEvent(M_Role::onChargeSuccess, [this](const ServerEvent<role::ChargeSuccessInfo>& event) {
        // Presence is tested explicitly because an unset protobuf field reads as its default,
        // which would pass for a real row id. The other two fields may be unset and then take
        // their defaults.
        if (!event.data || !event.data->has_shop_index()) {
            logWarning("{}: no row id, nothing shown", event.name);
            return;
        }
        onChargeSuccess({.shopIndex = event.data->shop_index(),
                         .isFirst = event.data->is_first(),
                         .goldAmount = event.data->gold_amount()});
    });
}

void ShopCtrl::buy(ShopConst::Tab kind, int id) {
    if (engine().platform() == Platform::ios) {
        // The store's own purchase is not wired up: nothing is started.
        logInfo("shop: no purchase is started on iOS (row {})", id);
        return;
    }
    // Only a row of a built tab can be ordered; the time-out popup's cannons are none.
    const ShopTab* tab = getModel().tabAt(static_cast<int>(kind));
    // Points into the tab's own config, so it is used within this call only and not kept. It stays
    // null both when the tab is not built and when the tab lacks the id.
    const ShopGold* row = nullptr;
    if (tab)
        if (auto found = tab->config.find(id); found != tab->config.end()) row = &found->second;
    if (!row) {
        logWarning("shop: no tab {} holds row {}, no order formed", static_cast<int>(kind), id);
        return;
    }
    if (engine().platform() == Platform::android) return buyOnHost(*row);
    shopTest(id);
}

void ShopCtrl::buyOnHost(const ShopGold& row) {
    const int id = row.id;
    const LoginModel& login = ctrls().get<LoginCtrl>().getModel();
    const std::optional<int32_t> serverId = login.getServerId();
    // The server id is the order's first field and has no fallback, so the purchase stops here
    // before anything reaches the host.
    if (!serverId) {
        logWarning("shop: no game server chosen, no order formed for row {}", id);
        return;
    }
    // The field order is fixed: server, account, role, row id, row name. None comes back when a
    // field contains the separator, since the joined text could then no longer be split correctly.
    const auto order =
        shopOrder({std::to_string(*serverId), login.getAccountName(),
                   std::to_string(ctrls().get<RoleCtrl>().getModel().getRoleId()), std::to_string(id), row.name});
    if (!order) {
        logWarning("shop: a field of the order for row {} holds the separator, no order formed", id);
        return;
    }
    // The payment runs outside the client; its only outcome that counts is the server's success push.
    ctrls().get<SdkCtrl>().call({.method = "buy", .args = {*order, HostCallback(lifetime(), [](const auto&) {})}});
}

// Success shows a tip and leaves the model alone; model changes come through onChargeSuccess.
void ShopCtrl::shopTest(int id) {
    request(M_Role::shopTest, id, [](const RequestResult<NoBody>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        viewMgr().showTip({.text = _T("SHOP_BUY_SUCCESS")});
    });
}

void ShopCtrl::getShopInfo() {
    request(M_Shop::getGiftShopInfo, [this](const RequestResult<shop::ShopStatusInfo>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // Success and a body are separate conditions: without a body the stored status stays as it
        // was, instead of being replaced by empty lists.
        if (!result.data) return logWarning("shop status: no body, nothing stored");
        getModel().setShopInfo({.gold = entries(result.data->gold()),
                                .gift = entries(result.data->gift()),
                                .bag = entries(result.data->bag())});
    });
}

void ShopCtrl::getMonthCardDays() {
    request(M_Shop::getMonthCardDays, [this](const RequestResult<int32_t>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // Only an absent body is skipped; a reply of 0 days is a real value and is stored.
        if (!result.data) return logWarning("month-card days: no body, nothing stored");
        getModel().setMonthCardDays(*result.data);
    });
}

void ShopCtrl::onChargeSuccess(const ChargeSuccessInfo& info) {
    getModel().chargeSuccess(info);
    // From now on the player has recharged, whatever row it was.
    ctrls().get<ActivityCtrl>().getModel().setFirstCharge(true);
}

}  // namespace ondavel
