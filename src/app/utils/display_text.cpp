/*
 * Writes countdowns and amounts for labels in integer arithmetic, so digits that do not fit are
 * cut.
 */
#include "app/utils/display_text.h"

#include <cmath>

#include <fmt/format.h>

namespace ondavel {
namespace {

constexpr int64_t TEN_THOUSAND = 10000;

}  // namespace

std::string formatLeftTime(double seconds) {
    // Infinity and NaN also read as 0, since casting them to an integer is undefined.
    const auto whole = std::isfinite(seconds) && seconds > 0 ? static_cast<int64_t>(seconds) : 0;
    return fmt::format("{:02d}:{:02d}:{:02d}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string indentNum(int64_t amount, std::optional<int64_t> threshold, std::string_view unit) {
    if (!threshold || amount < *threshold) return fmt::format("{}", amount);
    // 129999 gives 129 tenths and reads 12.9.
    const int64_t tenths = amount / (TEN_THOUSAND / 10);
    if (tenths % 10 == 0) return fmt::format("{}{}", tenths / 10, unit);
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, unit);
}

}  // namespace ondavel
