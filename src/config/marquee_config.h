#pragma once

#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// A template message of the banner (the `marquee` table). Its "%s" placeholders take the words of a keyword push.
// The client plays every template once, whatever `times` and `timeInterval` say; the time window is the server's.
struct MarqueeConfig {
    static constexpr std::string_view TABLE = "marquee";

    int id = 0;
    // 2: special (its own frame, slower); any other value: normal.
    int type = 1;
    std::string content;
    int times = 1;
    int timeInterval = 0;
    // 1 to 10, 1 served first.
    int priority = 1;
    int startTime = 0;
    int endTime = 0;

    static MarqueeConfig parse(const RowReader& row);
};

}  // namespace ondavel
