#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

// One entry behind the value A of the winner formula.
struct FundCalRecord {
    std::string time;
    int64_t num = 0;
    std::string nickname;
    // Marks the record's number.
    bool flag = false;
};

}  // namespace ondavel
