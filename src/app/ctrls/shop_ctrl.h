#pragma once

#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/shop/shop_model.h"

namespace ondavel {

// The shop: starts purchases and asks the server for the shop's state. The client never verifies a payment: a
// purchase counts only once the server pushes its success, which this controller alone hears, so it must exist
// before any purchase completes (the fishing screen's icon bar makes it).
class ShopCtrl : public Ctrl<ShopModel> {
public:
    static constexpr std::string_view KEY = "shop";

    ShopCtrl();

    // Starts a purchase of row `id` of the tab at position `kind`: on Android the host's payment with the order
    // text, on the desktops the server's test purchase; on iOS nothing. A row of no built tab, or an order field
    // that holds the separator, forms no order. What follows comes by the success push.
    void buy(ShopConst::Tab kind, int id);
    // The server's test purchase of row `id`; the tip says whether the server took it.
    void shopTest(int id);
    // Both replies replace what the model holds; a refusal shows its tip and stores nothing.
    virtual void getShopInfo();
    virtual void getMonthCardDays();

private:
    void buyOnHost(const ShopGold& row);
    void onChargeSuccess(const ChargeSuccessInfo& info);
};

}  // namespace ondavel
