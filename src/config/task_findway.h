#pragma once

#include <optional>
#include <string_view>

namespace ondavel {

class RowReader;

// Where the quest tracker's Go button walks for a task (the task_findway table): to take it, to do it and to hand it
// in, each a place {"scene", "x", "y"} or nothing ({} or absent).
struct TaskFindway {
    static constexpr std::string_view TABLE = "task_findway";

    struct Place {
        int scene = 0;
        double x = 0;
        double y = 0;
    };

    int id = 0;
    std::optional<Place> receive;
    std::optional<Place> underWay;
    std::optional<Place> submit;

    static TaskFindway parse(const RowReader& row);
};

}  // namespace ondavel
