#pragma once

#include <string>

namespace ondavel {

// A bet as sent: `num` bets on the five-digit `code`, leading zeros kept.
struct LuckyBetRecord {
    std::string code;
    int32_t num = 1;
};

}  // namespace ondavel
