#pragma once

#include <variant>
#include <vector>

#include "app/models/fund/fund_finished_round.h"
#include "app/models/fund/fund_running_round.h"
#include "app/models/fund/fund_won_round.h"

namespace ondavel {

// The player's own rounds of one kind: running, finished or won, whichever was asked last.
using FundRoundRecords =
    std::variant<std::vector<FundRunningRound>, std::vector<FundFinishedRound>, std::vector<FundWonRound>>;

}  // namespace ondavel
