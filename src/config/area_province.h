#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/area_city.h"

namespace ondavel {

class RowReader;

// A province of the `area` table, the contact form's first list, in list order, with its cities in theirs. Ids
// are the two-digit province codes of the national division code.
struct AreaProvince {
    static constexpr std::string_view TABLE = "area";

    int id = 0;
    std::string name;
    std::vector<AreaCity> citys;

    static AreaProvince parse(const RowReader& row);
};

}  // namespace ondavel
