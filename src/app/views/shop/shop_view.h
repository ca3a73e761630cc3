#pragma once

#include <memory>
#include <vector>

#include "app/models/shop/shop_const.h"
#include "app/views/component/popup_view.h"
#include "app/views/shop/shop_view_name.h"
#include "config/shop_gold.h"

namespace ondavel {

class Button;
class HTMLLabel;
class ListView;
class TabStrip;
class Text;

// The shop window: a strip with one tab per built tab of the shop model, and a row of goods cards for the current
// tab, built when the server's status arrives (the window asks for it, and for the month card's days, on opening).
// A card's buy button starts the purchase through the shop controller, unless the recharge switch was on when the
// window opened; what a purchase brings comes later, by the server's push. Closes with its button or a touch outside
// its frame.
class ShopView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/shop_view.csb";
    static constexpr Size SIZE{770, 370};
    static constexpr float TAB_GAP = 8;
    static constexpr float DESC_FONT_SIZE = 16;
    static constexpr float DESC2_WIDTH = 120;
    static constexpr const char* MONTH_CARD_FACE = "shop/month_card.png";
    // The cards come in from the right, one after another.
    static constexpr double SLIDE_SECONDS = 0.25;
    static constexpr double SLIDE_STAGGER = 0.1;

    explicit ShopView(ShopViewParams params);
    ~ShopView() override;
    void onCreate() override;

    // 1 first.
    int currentTab() const { return _current; }
    // Chooses the tab at `position` as a touch on it does.
    void selectTab(int position);
    const TabStrip& tabStrip() const { return *_tabs; }

    struct Card {
        ShopGold row;
        ShopConst::State state = ShopConst::State::BUY;
        Node* node = nullptr;
        HTMLLabel* desc1 = nullptr;
        HTMLLabel* desc2 = nullptr;
        Node* bonus = nullptr;
        Button* buy = nullptr;
        Text* buyLabel = nullptr;
    };
    const std::vector<Card>& cards() const { return _cards; }

private:
    void buildCards();
    Card makeCard(const ShopGold& row);
    void updateStates();
    void updateMonthCardDays();
    void onBuy(const Card& card);

    int _current = 1;
    // Read once, when the window opens.
    bool _rechargeOff = false;
    ListView* _list = nullptr;
    std::unique_ptr<TabStrip> _tabs;
    std::vector<Card> _cards;
};

}  // namespace ondavel
