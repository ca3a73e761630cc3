#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace ondavel {

// A key of the config-value store and of a decoded table: a position (1, 2, ...) or a name. Positions come before
// names in key order, each in its natural order.
using ConfKey = std::variant<int64_t, std::string>;

}  // namespace ondavel
