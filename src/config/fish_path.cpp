/*
 * Builds a path from its row by having PathCurve read the path text.
 */
#include "config/fish_path.h"

#include <fmt/format.h>

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {

FishPath FishPath::parse(const RowReader& row) {
    std::string error;
    auto path = PathCurve::parse(row.get<std::string>("path"), &error);
    // This check must precede the dereference below, and it adds the curve's own error to the
    // row's place.
    require(path.has_value(), fmt::format("{}: path: {}", row.where(), error));
    return {.id = row.get<int>("id"), .path = *std::move(path)};
}

}  // namespace ondavel
