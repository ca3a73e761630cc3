#pragma once

#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// A hint that the loading screen shows while the room loads.
struct LoadingTip {
    static constexpr std::string_view TABLE = "loading_tip";

    int id = 0;
    // Plain text.
    std::string content;

    static LoadingTip parse(const RowReader& row);
};

}  // namespace ondavel
