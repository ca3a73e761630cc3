#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// A cannon of the shop's catalogue (the `shop_gun` table), found by the cannon id that awards carry as `gunId`.
struct ShopGun {
    static constexpr std::string_view TABLE = "shop_gun";

    // Where the player gets a cannon that the shop does not sell: a window, and the icon that opens it.
    struct Route {
        // A view name.
        std::string name;
        std::string checkType;
    };

    int id = 0;
    // The display name.
    std::string name;
    // The cannon the row is about (`goods.gunId`), the same as `id`.
    int gunId = 0;
    bool isNew = false;
    std::string desc1;
    std::string desc2;
    int price = 0;
    // The cannon's picture under "icon/", without ".png".
    std::string icon;
    int rank = 0;
    // None: the shop sells it.
    std::optional<Route> get;
    // Out of 10.
    int starLevel = 0;

    static ShopGun parse(const RowReader& row);
};

}  // namespace ondavel
