#pragma once

#include <cstdint>
#include <string_view>

namespace ondavel {

class RowReader;

// The recharge total at which a chance of the crazy box is earned (the `crazy_recharge` table): row
// (cycle - 1) * 12 + n is the n-th chance of a cycle.
struct CrazyRecharge {
    static constexpr std::string_view TABLE = "crazy_recharge";

    int id = 0;
    int cycle = 0;
    // In the unit of the role's recharge total.
    int64_t amount = 0;
    int group = 0;

    static CrazyRecharge parse(const RowReader& row);
};

}  // namespace ondavel
