#pragma once

#include "app/models/lucky_ticket/lucky_bet_record.h"

namespace ondavel {

// An accepted bet, and whether it gave the role a first row for the current round.
struct LuckyGuessSuc {
    LuckyBetRecord data;
    bool isNew = false;
};

}  // namespace ondavel
