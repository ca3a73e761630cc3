#pragma once

#include <cstdint>
#include <optional>

namespace ondavel {

class RowReader;

// A prize as the lobby games' tables write it: goods `{goodsId, amount}`, a cannon `{gunId[, time]}` (timed when
// `time` is given) or a real prize `{prizeId}` of the prize table.
struct PrizeAward {
    std::optional<int> goodsId;
    // 0 where the record gives none.
    int64_t amount = 0;
    std::optional<int> gunId;
    // Seconds; 0 for a cannon for good.
    int64_t time = 0;
    std::optional<int> prizeId;

    // A record that names none of goodsId, gunId and prizeId is a packaging error, unless the table allows an empty
    // award (a row that only sums others up).
    static PrizeAward parse(const RowReader& record, bool mayBeEmpty = false);
};

}  // namespace ondavel
