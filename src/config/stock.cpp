/*
 * Builds a Stock from one row, column by column; days is looked up as optional and may stay empty.
 */
#include "config/stock.h"

#include "config/row_reader.h"

namespace ondavel {

Stock Stock::parse(const RowReader& row) {
    return {
        .stock = row.get<int64_t>("stock"),
        .rate = row.get<int>("rate"),
        .pump = row.getList<int>("pump"),
        .days = row.find<int>("days"),
    };
}

}  // namespace ondavel
