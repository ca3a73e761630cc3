#pragma once

#include <string_view>

#include "config/sign_box_config.h"

namespace ondavel {

// A box of the sign-in draw (the `total_sign` table), by its place from 1.
struct TotalSignConfig : SignBoxConfig {
    static constexpr std::string_view TABLE = "total_sign";

    static TotalSignConfig parse(const RowReader& row) { return {SignBoxConfig::parse(row)}; }
};

}  // namespace ondavel
