#pragma once

#include <string_view>

namespace ondavel {

class RowReader;

// The treasure cards the game server adds to a new player's protection: a rule the server alone applies. No part of the
// client reads it.
struct NoviceProtection {
    static constexpr std::string_view TABLE = "novice_protection";

    // The kind of protection.
    int type = 0;
    // The number of treasure cards added.
    int num = 0;

    static NoviceProtection parse(const RowReader& row);
};

}  // namespace ondavel
