#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ondavel {

// The clock text of a countdown, "HH:MM:SS" (hours beyond 99 widen it); a time below 0 reads as 0.
std::string formatLeftTime(double seconds);
// An amount for a label: its digits, or, at or above `threshold`, the amount in ten thousands followed by `unit`
// ("12.5万" for 125000 with the unit "万"), with one decimal when it is not whole, cut rather than rounded up.
std::string indentNum(int64_t amount, std::optional<int64_t> threshold = std::nullopt, std::string_view unit = {});

}  // namespace ondavel
