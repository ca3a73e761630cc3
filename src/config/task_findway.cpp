/*
 * Builds a TaskFindway from one row, passing its three place columns through one helper that
 * yields a place or nothing.
 */
#include "config/task_findway.h"

#include "config/row_reader.h"

namespace ondavel {
namespace {

std::optional<TaskFindway::Place> placeOf(const RowReader& row, std::string_view column) {
    const auto place = row.findRecord(column);
    // The scene key decides: a record without it, such as {}, gives no place, and x and y are then
    // not read.
    if (!place || !place->has("scene")) return std::nullopt;
    return TaskFindway::Place{place->get<int>("scene"), place->get<double>("x"), place->get<double>("y")};
}

}  // namespace

TaskFindway TaskFindway::parse(const RowReader& row) {
    return {.id = row.get<int>("id"),
            .receive = placeOf(row, "receive"),
            .underWay = placeOf(row, "underWay"),
            .submit = placeOf(row, "submit")};
}

}  // namespace ondavel
