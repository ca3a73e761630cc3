#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "app/models/fund/exchange_item.h"
#include "app/views/component/popup_view.h"
#include "app/views/exchange/exchange_view_name.h"

namespace ondavel {

class HTMLLabel;
class ImageView;
class Node;
class ScrollView;
struct PrizeImageRef;

// The exchange shop: the server's prizes four to a row, each bought outright for its price in treasure cards once
// the player confirms, beside the card balance (redrawn after an exchange and at each balance push) and the
// service's QQ. The balance is not held against the price here:
// the server refuses what the player cannot pay. A prize's picture shows from the cache, or once fetched; until then
// its card spins.
class ExchangeView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/exchange_view.csb";
    static constexpr Size SIZE{820, 430};
    static constexpr size_t COLUMNS = 4;
    static constexpr float LABEL_FONT_SIZE = 22;
    static constexpr float LABEL_GAP = 10;
    static constexpr double SPIN_SECONDS = 1;
    // The buy confirmation: one at a time.
    static constexpr const char* BUY_ALERT = "EXCHANGE_BUY_ALERT";

    ExchangeView();
    void onCreate() override;

    // The card of `itemId`, or none.
    Node* card(int64_t itemId) const;

private:
    struct Card {
        ExchangeItem item;
        Node* node = nullptr;
    };

    void showItems(const std::vector<ExchangeItem>& items);
    Node& addCard(const ExchangeItem& item, size_t index, float innerHeight);
    void showImage(Node& card, const std::string& md5);
    void imageArrived(const PrizeImageRef& ref);
    void confirmBuy(int64_t itemId);
    void showBalance();
    HTMLLabel& addLabel(Node& panel, Node& beside, const char* name);

    ScrollView* _list = nullptr;
    Node* _template = nullptr;
    HTMLLabel* _balance = nullptr;
    std::map<int64_t, Card> _cards;
};

}  // namespace ondavel
