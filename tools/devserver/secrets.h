#pragma once

#include <cstddef>
#include <string>

namespace ondavel {

// `bytes` bytes from the secure random source, in lowercase hex: for tokens and salts.
std::string randomHex(std::size_t bytes);

// A signing key of `length` characters mixing letters, digits and symbols, from the secure random source.
std::string randomKey(std::size_t length);

}  // namespace ondavel
