#pragma once

#include <string>
#include <string_view>

namespace ondavel {

// What the windows do to the text a player types before they use it.
namespace typedText {

// Without the blanks (spaces, tabs, line ends) at both ends.
std::string trim(std::string_view text);
// With the ASCII capitals in lower case; every other byte as it is, so UTF-8 stays whole.
std::string lower(std::string_view text);

}  // namespace typedText
}  // namespace ondavel
