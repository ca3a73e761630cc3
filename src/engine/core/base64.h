#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace ondavel {

// Standard base64 (RFC 4648 alphabet, padded with '='), on one line.
std::string base64Encode(ByteView bytes);

// The bytes of padded standard base64 text; nullopt for anything else (a stray character, whitespace, a missing
// or misplaced '=').
std::optional<Bytes> base64Decode(std::string_view text);

}  // namespace ondavel
