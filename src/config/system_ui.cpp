/*
 * Builds a SystemUi from one row; a uiName that is not found becomes an empty string.
 */
#include "config/system_ui.h"

#include "config/row_reader.h"

namespace ondavel {

SystemUi SystemUi::parse(const RowReader& row) {
    return {.id = row.get<int>("id"), .uiName = row.find<std::string>("uiName").value_or("")};
}

}  // namespace ondavel
