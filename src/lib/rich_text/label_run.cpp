/*
 * Looks attributes up by exact name and gives them out as they are, as a number or as text.
 */
#include "lib/rich_text/label_run.h"

#include <fmt/format.h>

namespace ondavel {

std::string markupText(const MarkupValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    return fmt::format("{}", std::get<double>(value));
}

// Names are stored in lower case, so "Size" finds nothing; the pointer reaches into the shared
// attributes and lasts only as long as they do.
const MarkupValue* LabelRun::find(std::string_view name) const {
    for (const auto& [key, value] : *attributes)
        if (key == name) return &value;
    return nullptr;
}

std::optional<double> LabelRun::number(std::string_view name) const {
    const MarkupValue* value = find(name);
    if (!value || !std::holds_alternative<double>(*value)) return std::nullopt;
    return std::get<double>(*value);
}

std::optional<std::string> LabelRun::text(std::string_view name) const {
    const MarkupValue* value = find(name);
    if (!value) return std::nullopt;
    return markupText(*value);
}

}  // namespace ondavel
