#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ondavel {

// The treasure-hunt board as the server keeps it for the run: the shared pool, the wins it announced to all, and each
// role's hunts.
struct LotteryBoard {
    struct Win {
        std::string nickname;
        std::string goodsName;
    };
    struct Prize {
        std::string goodsName;
        int64_t time = 0;
        int32_t status = 1;
    };
    struct Hunter {
        std::string nickname;
        // Hunts counted for the ranking.
        int32_t hunts = 0;
        // Newest first, as many as the client keeps.
        std::vector<Win> wins;
        // The real prizes won, oldest first.
        std::vector<Prize> prizes;
        // The cells of the last hunt answered, in the order drawn.
        std::vector<int32_t> lastDraw;
    };
    // Each list keeps this many of its newest wins.
    static constexpr size_t kept = 10;

    int64_t pool = 0;
    // Newest first.
    std::vector<Win> announced;
    std::map<int32_t, Hunter> hunters;
};

}  // namespace ondavel
