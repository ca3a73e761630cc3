#pragma once

#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// The rules of one feature, found by its key ("lottery_1"): a heading and a rich-text body.
struct RuleConfig {
    static constexpr std::string_view TABLE = "rule_config";

    // The `key` column.
    std::string id;
    std::string name;
    std::string content;

    static RuleConfig parse(const RowReader& row);
};

}  // namespace ondavel
