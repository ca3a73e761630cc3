#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ondavel {

// The wishing well as the server keeps it for the run: one pool of prizes shared by every role, drawn without
// replacement and filled again once empty, and each role's prizes.
struct WishPool {
    struct Prize {
        std::string goodsName;
        int64_t time = 0;
        // 1: a real prize not yet handed over; 2: paid at once.
        int32_t status = 2;
    };
    struct Wisher {
        // Oldest first.
        std::vector<Prize> prizes;
        // The cells of the last wish answered, in the order drawn.
        std::vector<int32_t> lastDraw;
    };

    // Treasure cards for one wish and for ten; the well's cost panels show the same.
    static constexpr int32_t priceOne = 10;
    static constexpr int32_t priceTen = 100;

    // What is left of each cell, by its row of wish_well_config; empty until the first use.
    std::map<int32_t, int32_t> left;
    // The full pool's size, the sum of the table's counts.
    int32_t size = 0;
    // How many times the pool ran empty and was filled again.
    int32_t refills = 0;
    std::map<int32_t, Wisher> wishers;

    int32_t leftInAll() const {
        int32_t sum = 0;
        for (const auto& [id, num] : left) sum += num;
        return sum;
    }
};

}  // namespace ondavel
