#include "lib/http/json_integer.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace ondavel {

std::optional<std::int64_t> jsonInteger(const nlohmann::json& value) {
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_float()) {
        // JSON does not tell 3 from 3.0; a writer may give either.
        double number = value.get<double>();
        constexpr double limit = 9'223'372'036'854'775'808.0;  // 2^63
        if (!std::isfinite(number) || std::trunc(number) != number || number < -limit || number >= limit)
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        std::int64_t number = 0;
        const char* end = text.data() + text.size();
        auto [at, error] = std::from_chars(text.data(), end, number);
        if (error != std::errc() || at != end || text.empty()) return std::nullopt;
        return number;
    }
    return std::nullopt;
}

}  // namespace ondavel
