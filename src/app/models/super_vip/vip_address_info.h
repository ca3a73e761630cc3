#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

// The member's own contact and birthday, as typed: contact details, never logged. The birthday parts stay the texts
// the member typed.
struct VipAddressInfo {
    static constexpr int32_t MALE = 1;
    static constexpr int32_t FEMALE = 2;

    std::string name;
    std::string phone;
    std::string qq;
    int32_t gender = MALE;
    std::string year;
    std::string month;
    std::string day;
};

}  // namespace ondavel
