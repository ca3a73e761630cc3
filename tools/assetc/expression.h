#pragma once

#include <string_view>

namespace ondavel::assetc {

// Evaluates arithmetic over one variable `t`: numbers, + - * /, parentheses, `pi`, and sin, cos, abs (radians).
// Throws std::invalid_argument with a short reason on anything else.
double evaluate(std::string_view expression, double t);

}  // namespace ondavel::assetc
