#pragma once

#include <string>

namespace ondavel {

// Lights (true) or clears (false) the red point of the HUD icon of that name ("Mail", "Activity", "Coupon", ...).
struct RedPointInfo {
    std::string name;
    bool status = false;
};

}  // namespace ondavel
