#pragma once

#include <string_view>

namespace ondavel {

class RowReader;

// The probability bonus the game server gives a group by its treasure-card ratio: a rule the server alone applies. No
// part of the client reads it.
struct PrivateBenefit {
    static constexpr std::string_view TABLE = "private_benefit";

    // The group.
    int group = 0;
    // The treasure-card ratio.
    int scale = 0;
    // The probability bonus.
    int rate = 0;

    static PrivateBenefit parse(const RowReader& row);
};

}  // namespace ondavel
