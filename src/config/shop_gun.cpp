/*
 * Reads a catalogue cannon; gunId is lifted out of the nested "goods" record, and isNew is written
 * as a number, where anything but 0 means true.
 */
#include "config/shop_gun.h"

#include "config/row_reader.h"

namespace ondavel {

ShopGun ShopGun::parse(const RowReader& row) {
    ShopGun gun{
        .id = row.get<int>("id"),
        .name = row.get<std::string>("name"),
        .gunId = row.getRecord("goods").get<int>("gunId"),
        .isNew = row.get<int>("isNew") != 0,
        .desc1 = row.get<std::string>("desc1"),
        .desc2 = row.get<std::string>("desc2"),
        .price = row.get<int>("price"),
        .icon = row.get<std::string>("icon"),
        .rank = row.get<int>("rank"),
        .starLevel = row.get<int>("starLevel"),
    };
    // The route is all or nothing: without "get" it stays empty, but a record that lacks either
    // text throws.
    if (auto get = row.findRecord("get"))
        gun.get = Route{.name = get->get<std::string>("name"), .checkType = get->get<std::string>("checkType")};
    return gun;
}

}  // namespace ondavel
