#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ondavel {

class RowReader;

// How the game server forms a group of fish (the `fish_group` table, keyed by `groupId`): a rule the server alone
// applies. No part of the client reads it.
struct FishGroupRule {
    static constexpr std::string_view TABLE = "fish_group";
    // One entry of a birth rule: four numbers whose meaning is the server's.
    using BornEntry = std::array<double, 4>;

    // The `groupId` column: the group's number.
    int id = 0;
    // The fish-group type.
    int type = 0;
    // A group of paths (the fish-path table's path-group heading).
    int pathGroup = 0;
    // The number of fish.
    int count = 0;
    // The `bornRule` column as it is stored: a data expression, kept as text and never evaluated.
    std::string bornRuleText;
    // The same, read as data: a list of entries of four numbers.
    std::vector<BornEntry> bornRule;

    static FishGroupRule parse(const RowReader& row);
    // Reads a birth rule, "{{1, 1, 0.3, 4}, ...}": braces, commas, blanks and plain numbers alone, four to an entry.
    // Anything else (a name, an operator, a call) makes it no rule: false, and `out` is left as it was.
    static bool parseBornRule(std::string_view text, std::vector<BornEntry>& out);
};

}  // namespace ondavel
