#pragma once

#include <string>

namespace ondavel {

// A city of the contact form's second list: its id is its province's followed by two digits.
struct AreaCity {
    int id = 0;
    std::string name;
};

}  // namespace ondavel
