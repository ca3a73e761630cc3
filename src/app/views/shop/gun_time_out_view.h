#pragma once

#include <optional>

#include "app/views/shop/gun_time_out_view_name.h"
#include "app/views/view_base.h"
#include "config/shop_gun.h"

namespace ondavel {

class Button;

// The popup for a timed cannon that has ended, over a dimmed screen. A cannon that the shop sells (no acquisition
// route) is offered for its price through the shop controller; any other leads to the window where it is won, and
// the popup stays. The panel grows in with a slight overshoot and its buttons wait for it. It closes with its
// button, or by itself when the same cannon ends again while it is open.
class GunTimeOutView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/shop_buy_gun.csb";
    static constexpr double SCALE_IN_SECONDS = 0.5;

    explicit GunTimeOutView(GunTimeOutViewParams params);
    void onCreate() override;
    void onEnter() override;

    int gunId() const { return _params.gunId; }
    // True for a cannon the shop sells.
    bool isBuyMode() const { return _gun && !_gun->get; }

private:
    void onBuy();

    GunTimeOutViewParams _params;
    std::optional<ShopGun> _gun;
    Node* _content = nullptr;
    // The buttons ignore touches until the panel has grown in.
    bool _ready = false;
};

}  // namespace ondavel
