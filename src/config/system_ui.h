#pragma once

#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// A system window that a map character can open (the system_ui table): the view name it opens by.
struct SystemUi {
    static constexpr std::string_view TABLE = "system_ui";

    int id = 0;
    std::string uiName;

    static SystemUi parse(const RowReader& row);
};

}  // namespace ondavel
