#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ondavel {

class RowReader;

// The probability bonus and rake the game server applies by its stock level: a rule the server alone applies. No part
// of the client reads it.
struct Stock {
    static constexpr std::string_view TABLE = "stock";

    // The stock level.
    int64_t stock = 0;
    // The probability bonus.
    int rate = 0;
    // The rake, a pair of numbers.
    std::vector<int> pump;
    // Days: the heading names it, no shipped row fills it.
    std::optional<int> days;

    static Stock parse(const RowReader& row);
};

}  // namespace ondavel
