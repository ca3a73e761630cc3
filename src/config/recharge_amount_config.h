#pragma once

#include <cstdint>
#include <string_view>

namespace ondavel {

class RowReader;

// The recharge wheel's recharge targets (the `recharge_amount_config` table), the server's: each total recharge that
// reaches a row's amount earns one roll.
struct RechargeAmountConfig {
    static constexpr std::string_view TABLE = "recharge_amount_config";

    int id = 0;
    int64_t amount = 0;
    // The award group the turn draws from.
    int group = 0;

    static RechargeAmountConfig parse(const RowReader& row);
};

}  // namespace ondavel
