/*
 * Reads a recharge target; amount is 64-bit, so 3000000000 loads there but throws as a group.
 */
#include "config/recharge_amount_config.h"

#include "config/row_reader.h"

namespace ondavel {

RechargeAmountConfig RechargeAmountConfig::parse(const RowReader& row) {
    return {.id = row.get<int>("id"), .amount = row.get<int64_t>("amount"), .group = row.get<int>("group")};
}

}  // namespace ondavel
