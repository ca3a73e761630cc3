#pragma once

namespace ondavel {

struct ShopConst {
    // The kinds of tab; also what other features open the shop window on. The model reads one as a position in
    // its tab list (1 first).
    enum class Tab { GOLD = 1, GUN = 2, GIFT = 3, BAG = 4 };
    // What a card's button does.
    enum class State { BUY = 1, BOUGHT = 2, EQUIPPED = 3, UNEQUIP = 4 };
    // Joins the fields of an order handed to the phone's payment; no field may hold it.
    static constexpr const char* ORDER_SEPARATOR = "###";
};

}  // namespace ondavel
