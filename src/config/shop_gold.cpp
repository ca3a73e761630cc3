/*
 * Reads a shop row, first its plain columns and then its two award lists, which need a loop to
 * convert.
 */
#include "config/shop_gold.h"

#include "config/row_reader.h"

namespace ondavel {

ShopGold ShopGold::parse(const RowReader& row) {
    ShopGold gold{
        .id = row.get<int>("id"),
        .name = row.get<std::string>("name"),
        .desc1 = row.get<std::string>("desc1"),
        .desc2 = row.get<std::string>("desc2"),
        .treasure = row.getList<int>("treasure"),
        .price = row.get<int>("price"),
        .icon = row.get<std::string>("icon"),
        .rank = row.get<int>("rank"),
        .goodId = row.get<std::string>("goodId"),
    };
    // Both lists must be present, but either may be empty: "firstBuy" as [] leaves the vector
    // empty, while leaving the column out throws.
    for (const RowReader& award : row.getRecords("goods")) gold.goods.push_back(GoodsAward::parse(award));
    for (const RowReader& award : row.getRecords("firstBuy")) gold.firstBuy.push_back(GoodsAward::parse(award));
    return gold;
}

}  // namespace ondavel
