#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/goods_award.h"

namespace ondavel {

class RowReader;

// A gold pack or the month card (the `shop_gold` table), found by the row id that purchases name.
struct ShopGold {
    static constexpr std::string_view TABLE = "shop_gold";
    // The product id of the month card.
    static constexpr std::string_view MONTH_CARD = "card";
    // Product ids of the store edition's rows contain this.
    static constexpr std::string_view STORE_MARK = "qelt";

    int id = 0;
    std::string name;
    // What every purchase gives, and what the first purchase of the row gives on top.
    std::vector<GoodsAward> goods;
    std::vector<GoodsAward> firstBuy;
    // Rich text.
    std::string desc1;
    std::string desc2;
    // The treasure-box openings the row brings; only the server reads them.
    std::vector<int> treasure;
    int price = 0;
    // A picture under "icon/", without ".png"; empty for none.
    std::string icon;
    // The display order, lowest first.
    int rank = 0;
    // Empty for a plain pack, MONTH_CARD, or a store product id.
    std::string goodId;

    bool isMonthCard() const { return goodId == MONTH_CARD; }
    bool isStoreRow() const { return goodId.find(STORE_MARK) != std::string::npos; }

    static ShopGold parse(const RowReader& row);
};

}  // namespace ondavel
