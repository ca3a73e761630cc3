/*
 * Reads a province with its nested city list, keeping the table's order, and rejects a city filed
 * under the wrong province.
 */
#include "config/area_province.h"

#include <fmt/format.h>

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {

AreaProvince AreaProvince::parse(const RowReader& row) {
    AreaProvince province{.id = row.get<int>("id"), .name = row.get<std::string>("name")};
    for (const RowReader& city : row.getRecords("citys")) {
        // The division drops the last two digits: 1101 gives 11 and fits province 11, while 1201
        // gives 12 and fails there.
        AreaCity parsed{.id = city.get<int>("id"), .name = city.get<std::string>("name")};
        // A city's id starts with its province's.
        require(parsed.id / 100 == province.id,
                fmt::format("{}: the city {} is not of the province {}", row.where(), parsed.id, province.id));
        province.citys.push_back(std::move(parsed));
    }
    return province;
}

}  // namespace ondavel
