/*
 * Reads a help line in two steps: the required columns, then the optional extras from "params".
 */
#include "config/rule.h"

#include "config/row_reader.h"

namespace ondavel {

Rule Rule::parse(const RowReader& row) {
    Rule rule{
        .id = row.get<int>("id"),
        .name = row.get<std::string>("name"),
        .type = row.get<int>("type"),
        .icon = row.get<std::string>("icon"),
        .content = row.get<std::string>("content"),
    };
    // Without "params" the struct's defaults stay, and the fallbacks below repeat them for a
    // record that gives only some of the three.
    if (auto params = row.findRecord("params")) {
        rule.funcName = params->find<std::string>("funcName").value_or("");
        rule.scale = params->find<double>("scale").value_or(1);
        rule.rotate = params->find<double>("rotate").value_or(0);
    }
    return rule;
}

}  // namespace ondavel
