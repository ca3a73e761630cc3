#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

// A prize of the exchange shop at its price in treasure cards.
struct ExchangeItem {
    int64_t itemId = 0;
    std::string title;
    int64_t price = 0;
    std::string image;
    std::string md5;
};

}  // namespace ondavel
