#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json_fwd.hpp>

namespace ondavel {

// A whole number from web JSON, which may give one as a number or as a numeric string ("42", "-7"). None for
// anything else: a fraction, text, null, a value out of range.
std::optional<std::int64_t> jsonInteger(const nlohmann::json& value);

}  // namespace ondavel
