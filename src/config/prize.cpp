/*
 * Copies one row into a Prize, column by column. Each of the seven columns is required, so even an
 * unused picture needs an empty string.
 */
#include "config/prize.h"

#include "config/row_reader.h"

namespace ondavel {

Prize Prize::parse(const RowReader& row) {
    return {
        .id = row.get<int>("id"),
        .name = row.get<std::string>("name"),
        .icon = row.get<std::string>("icon"),
        .iconBig = row.get<std::string>("iconBig"),
        .worth = row.get<int64_t>("worth"),
        .card = row.get<int>("card"),
        .prizeId = row.get<int>("prizeId"),
    };
}

}  // namespace ondavel
