/*
 * Builds one kind of goods from its row; `attrName` is kept as text, so the role's field is named
 * here but not looked up.
 */
#include "config/material.h"

#include "config/row_reader.h"

namespace ondavel {

Material Material::parse(const RowReader& row) {
    return {
        .id = row.get<int>("id"),
        .attrName = row.get<std::string>("attrName"),
        .name = row.get<std::string>("name"),
        .desc = row.get<std::string>("desc"),
        .icon = row.get<std::string>("icon"),
        .iconBig = row.get<std::string>("iconBig"),
    };
}

}  // namespace ondavel
