#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

// One exchange the player made, with the prize's delivery state as the server words it.
struct ExchangeRecord {
    std::string title;
    int64_t price = 0;
    std::string cTime;
    std::string status;
};

}  // namespace ondavel
