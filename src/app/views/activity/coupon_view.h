#pragma once

#include <vector>

#include "app/views/activity/coupon_view_name.h"
#include "app/views/view_base.h"

namespace ondavel {

class HTMLLabel;
class ScrollView;
class Text;
class Widget;

// The coupons. A touch on an unopened card asks the server to scratch it, and a touch on a prize to claim it; the
// window checks no counts or states, and the server refuses what is not allowed. Every answer reaches the window as
// the model's new board: opened cards show their faces and take no touches, earned prizes glow, claimed ones are
// stamped. A touch outside the window, or the recharge button, closes it.
class CouponView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/coupon_view.csb";
    static constexpr int CARDS = 12;
    static constexpr int AWARDS_PER_ROW = 4;
    static constexpr float AWARD_CELL = 110;
    static constexpr float ICON_SIDE = 65;
    static constexpr float DESC_FONT_SIZE = 16;
    static constexpr float TEXT_FONT_SIZE = 18;
    static constexpr const char* RULE_KEY = "coupon_1";

    explicit CouponView(CouponViewParams params = {});
    void onCreate() override;

private:
    void buildAwards();
    void showInfo();

    std::vector<Widget*> _cards;
    std::vector<Node*> _awards;
    ScrollView* _list = nullptr;
    Text* _num = nullptr;
    HTMLLabel* _next = nullptr;
};

}  // namespace ondavel
