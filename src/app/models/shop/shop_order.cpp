/*
 * Joins the fields in one pass and gives up at the first that holds the separator; an empty list
 * gives an empty text.
 */
#include "app/models/shop/shop_order.h"

#include <string_view>

#include "app/models/shop/shop_const.h"

namespace ondavel {

std::optional<std::string> shopOrder(const std::vector<std::string>& fields) {
    const std::string_view separator = ShopConst::ORDER_SEPARATOR;
    std::string order;
    for (const std::string& field : fields) {
        if (field.find(separator) != std::string::npos) return std::nullopt;
        // Compared by address, not value, so a later field equal to the first still gets its
        // separator: a and a give a###a.
        if (&field != &fields.front()) order += separator;
        order += field;
    }
    return order;
}

}  // namespace ondavel
