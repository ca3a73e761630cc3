#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/models/lucky_ticket/lucky_ticket_model.h"

namespace ondavel {

// What the stand hands the details popup: the rows of the player's own bets (the code, the bets, the gold won and the
// tier won) or of a round's results (the tier, the winning bets, the gold each took).
struct GuessResultParams {
    struct Row {
        std::string content1;
        int64_t content2 = 0;
        int64_t content3 = 0;
        // The tier an own bet won; none for the round's results and for a bet that won nothing.
        std::optional<int32_t> pos;
    };
    std::string title;
    std::vector<Row> list;
    std::string luckyNum;
    int32_t round = 0;
    LuckyTicketModel::Type type = LuckyTicketModel::SELF;
};

}  // namespace ondavel
