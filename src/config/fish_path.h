#pragma once

#include <string_view>

#include "config/path_curve.h"

namespace ondavel {

class RowReader;

// A path the fish of the room swim (the `fish_path` table): the server names it in a fish's birth.
struct FishPath {
    static constexpr std::string_view TABLE = "fish_path";

    int id = 0;
    // The `path` column, written as path text.
    PathCurve path;

    static FishPath parse(const RowReader& row);
};

}  // namespace ondavel
