#pragma once

#include <string>

namespace ondavel {

// The member's personal service contact: its QQ and telephone, and rich text describing the service.
struct VipServiceInfo {
    std::string qq;
    std::string phone;
    std::string content;
};

}  // namespace ondavel
