#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/goods_award.h"

namespace ondavel {

class RowReader;

// An activity of the activity centre (the `activity_config` table): rows 1 to 19 are the server's activity ids, and
// a row's id is its place in the table.
struct ActivityConfig {
    static constexpr std::string_view TABLE = "activity_config";

    // Minutes of the day, both ends included.
    struct MinuteSpan {
        int from = 0;
        int to = 0;
    };
    struct Params {
        // The config table of the activity's own rows.
        std::string config;
        std::optional<GoodsAward> award;
        // The caption of `award`.
        std::string name;
        // Which switch or state filters the activity out of the centre.
        std::string checkType;
        std::vector<MinuteSpan> time;
    };

    int id = 0;
    // The type tab of the activity centre; 0: not listed.
    int tab = 0;
    // The order within a tab, ascending.
    int rank = 0;
    // The page that the centre builds for the row.
    std::string viewName;
    std::string title;
    // Rich text of the info pages, with a "{date}", "{leftTime}" or "%s" mark where the reader fills one in.
    std::string content;
    Params params;

    static ActivityConfig parse(const RowReader& row);
};

}  // namespace ondavel
