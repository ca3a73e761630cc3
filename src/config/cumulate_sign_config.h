#pragma once

#include <string_view>

#include "config/sign_box_config.h"

namespace ondavel {

// A box of the weekly sign-in (the `cumulate_sign` table), by its place from 1.
struct CumulateSignConfig : SignBoxConfig {
    static constexpr std::string_view TABLE = "cumulate_sign";

    static CumulateSignConfig parse(const RowReader& row) { return {SignBoxConfig::parse(row)}; }
};

}  // namespace ondavel
