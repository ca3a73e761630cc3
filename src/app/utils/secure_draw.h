#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ondavel {

// Draws from the system's secure random source, for what an onlooker must not guess (nonces, proposed passwords).
namespace secureDraw {

// The 62 letters and digits a nonce is made of.
inline constexpr std::string_view ALPHANUMERIC = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// `length` characters, each drawn evenly from ALPHANUMERIC.
std::string alphanumeric(std::size_t length);
// A whole number drawn evenly from `low` to `high`, both included; `low` must not exceed `high`, and the range
// holds fewer than 2^32 numbers.
int between(int low, int high);

}  // namespace secureDraw

}  // namespace ondavel
