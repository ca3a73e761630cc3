#pragma once

#include <string>
#include <string_view>

namespace ondavel {

// Percent-encodes every byte but RFC 3986's unreserved ones (letters, digits, '-', '.', '_', '~'), for a URL's
// query or path segment.
std::string percentEncode(std::string_view text);

// Decodes each '%' followed by two hex digits; anything else, a malformed '%' or '+' included, stays as it is.
std::string percentDecode(std::string_view text);

}  // namespace ondavel
