#pragma once

#include <string>
#include <string_view>

namespace ondavel {

// `text` without the blanks at either end.
std::string trimmed(std::string_view text);

}  // namespace ondavel
