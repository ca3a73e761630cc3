#pragma once

#include <cstdint>

namespace ondavel {

// What one blessing or claim of a prize came to.
struct BlessResult {
    // The prize's new luck (1,000,000 is 100 %); 0 after a claim, or after a blessing that won the prize.
    int32_t luckValue = 0;
    // The prize's bless_config row.
    int id = 0;
    // True after a blessing, false after a claim.
    bool isBless = true;
};

}  // namespace ondavel
