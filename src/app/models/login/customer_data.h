#pragma once

#include <string>

namespace ondavel {

// The customer-service window's text and contact.
struct CustomerData {
    // Rich text.
    std::string content;
    // The QQ contact number that the exchange shop shows.
    std::string qq;
};

}  // namespace ondavel
