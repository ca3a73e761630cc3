#pragma once

#include <string>

namespace ondavel {

// Where the player's real prizes are sent, as the player typed it: contact details, never logged. Province and city
// are the names the contact form lists.
struct AddressInfo {
    std::string phoneNum;
    std::string name;
    std::string province;
    std::string city;
    std::string address;
    std::string qq;
};

}  // namespace ondavel
