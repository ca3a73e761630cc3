#pragma once

#include <string>

namespace ondavel {

struct TipParams {
    // Rich text on one line; wrapped only when wider than the screen.
    std::string text;
};

}  // namespace ondavel
