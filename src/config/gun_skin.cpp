/*
 * Builds a GunSkin from one row of the `gun_skin` table: the flat columns first, then the pair
 * columns and the list of muzzle offsets, which are read over the defaults of the struct.
 */
#include "config/gun_skin.h"

#include <fmt/format.h>

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {
namespace {

// A pair column: an empty list, or two numbers.
bool readPair(const RowReader& row, std::string_view column, double& first, double& second) {
    const auto values = row.getList<double>(column);
    // The outputs stay untouched here, so the caller's defaults hold.
    if (values.empty()) return false;
    require(values.size() == 2, fmt::format("{}: {} holds two numbers or none", row.where(), column));
    first = values[0];
    second = values[1];
    return true;
}

}  // namespace

GunSkin GunSkin::parse(const RowReader& row) {
    GunSkin skin{
        .id = row.get<int>("skinId"),
        .gunRes = row.get<std::string>("gunRes"),
        .fortRes = row.get<std::string>("fortRes"),
        .addRes = row.get<std::string>("addRes"),
        .reduceRes = row.get<std::string>("reduceRes"),
        .muzzleRes = row.get<int>("muzzleRes"),
        .netRes = row.get<int>("netRes"),
    };
    // The result is not needed: an empty list leaves the scale at 1, 1 and the shift at 0, 0.
    readPair(row, "fortScale", skin.fortScaleX, skin.fortScaleY);
    readPair(row, "gunOffset", skin.gunOffset.x, skin.gunOffset.y);
    // List order is kept, and an empty list gives a look with no muzzle flash.
    for (const RowReader& offset : row.getRecords("muzzleResOffset"))
        skin.muzzleResOffset.push_back({offset.get<double>("x"), offset.get<double>("y")});
    return skin;
}

}  // namespace ondavel
