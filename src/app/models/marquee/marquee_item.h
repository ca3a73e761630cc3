#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

// One banner message as the queue holds it.
struct MarqueeItem {
    // Ids below this name a row of the `marquee` table; from it on the server wrote the text.
    static constexpr int32_t FIRST_FREE_ID = 10000;
    static constexpr int32_t NORMAL = 1;
    static constexpr int32_t SPECIAL = 2;

    int32_t id = 0;
    // Rich-text markup.
    std::string content;
    // SPECIAL has its own frame and scrolls slower; any other value is normal.
    int32_t type = NORMAL;
    // 1 to 10, 1 served first; also the queue that holds the message.
    int32_t priority = 1;
    // Plays still to come.
    int32_t times = 1;
    // Ticks between two plays of the message.
    int32_t timeInterval = 0;
    // Ticks until the next play; 0 or less is due at the next tick.
    int32_t leftTime = 0;
    // The arrival number the client gives it; never sent.
    int32_t index = 0;

    bool isSpecial() const { return type == SPECIAL; }
    bool isTemplate() const { return id < FIRST_FREE_ID; }
    bool operator==(const MarqueeItem&) const = default;
};

}  // namespace ondavel
