/*
 * Builds one guide step from its row: the fixed columns and the widget names first, then the
 * optional arrow, sign, offset and params. Parts the row leaves out keep the initial values of the
 * struct.
 */
#include "config/guide_config.h"

#include <vector>

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {
namespace {

// A missing column means no offset, {0, 0}; one that is present must hold exactly two numbers.
Vec2 pointOf(const RowReader& record, std::string_view column) {
    if (!record.has(column)) return {0, 0};
    const auto xy = record.getList<double>(column);
    require(xy.size() == 2, record.where() + ": " + std::string(column) + " is a pair");
    return {static_cast<float>(xy[0]), static_cast<float>(xy[1])};
}

}  // namespace

GuideConfig GuideConfig::parse(const RowReader& row) {
    GuideConfig config{
        .id = row.get<int>("id"),
        .nextId = row.get<int>("nextId"),
        .content = row.get<std::string>("content"),
    };
    const auto names = row.getList<std::string>("widgetName");
    // The size check guards the indexing below: two names leave `highlightName` as it was, three
    // fill it.
    require(names.size() == 2 || names.size() == 3,
            row.where() + ": widgetName names a view, a widget and maybe a node");
    config.viewName = names[0];
    config.widgetName = names[1];
    if (names.size() == 3) config.highlightName = names[2];
    if (auto arrow = row.findRecord("arrow")) {
        const int dir = arrow->find<int>("dir").value_or(2);
        // The range is checked before the cast, so a 5 stops here and never becomes a Direction;
        // an absent `dir` counts as 2.
        require(dir >= 1 && dir <= 4, arrow->where() + ": dir must be 1 to 4");
        config.arrow = {.dir = static_cast<Direction>(dir),
                        .offset = pointOf(*arrow, "offset"),
                        .scale = static_cast<float>(arrow->find<double>("scale").value_or(1))};
    }
    if (auto sign = row.findRecord("sign"))
        config.sign = {.scale = static_cast<float>(sign->find<double>("scale").value_or(1)),
                       .offset = pointOf(*sign, "offset")};
    config.offset = pointOf(row, "offset");
    // Each flag is read on its own and is false unless given.
    if (auto params = row.findRecord("params"))
        config.params = {.selfPos = params->find<bool>("selfPos").value_or(false),
                         .doNextLimit = params->find<bool>("doNextLimit").value_or(false),
                         .canSkip = params->find<bool>("canSkip").value_or(false)};
    return config;
}

}  // namespace ondavel
