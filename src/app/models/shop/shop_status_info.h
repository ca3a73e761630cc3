#pragma once

#include <vector>

namespace ondavel {

// Which rows of the shop's tables the role has bought, as the server last said.
struct ShopStatusInfo {
    struct Entry {
        int shopIndex = 0;
        bool status = false;
    };
    std::vector<Entry> gold;
    std::vector<Entry> gift;
    std::vector<Entry> bag;
};

}  // namespace ondavel
