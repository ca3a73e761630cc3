#pragma once

#include <string_view>

namespace ondavel {

// Asks the desktop to open `url` in its browser or handler, without waiting for it. The URL goes to the opener as
// one argument and never through a shell. False when it cannot: no opener, or a URL without a scheme (which the
// opener would take for a file name or, when it starts with '-', for an option).
bool openUrl(std::string_view url);

}  // namespace ondavel
