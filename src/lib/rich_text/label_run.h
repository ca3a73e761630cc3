#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ondavel {

// An attribute's value as the markup typed it: a quoted or plain text, a boolean, or a number.
using MarkupValue = std::variant<std::string, bool, double>;

// A tag's attributes by lower-cased name, in the order written; a later attribute of one name replaces the earlier.
using MarkupAttributes = std::vector<std::pair<std::string, MarkupValue>>;

// A value as text: a text as it is, a boolean as "true" or "false", a number in its shortest form.
std::string markupText(const MarkupValue& value);

// One stretch of marked-up text (or one self-closing element) with the attributes of the tag that directly
// encloses it; the attributes of tags further out are not inherited.
struct LabelRun {
    // The tag's name in lower case; none for a tag without a letter or digit.
    std::optional<std::string> labelname;
    // The raw text, byte for byte; none for a self-closing element.
    std::optional<std::string> content;
    // Shared by every run of one tag, so a tag of many attributes cut into many pieces costs its attributes once.
    std::shared_ptr<const MarkupAttributes> attributes = std::make_shared<const MarkupAttributes>();

    const MarkupValue* find(std::string_view name) const;
    // The attribute when it is a number.
    std::optional<double> number(std::string_view name) const;
    // The attribute as text, whatever its type.
    std::optional<std::string> text(std::string_view name) const;
};

}  // namespace ondavel
