/*
 * Edits an SVG's parsed tree in place and prints it back as text. Searches and document-wide edits
 * share one walk, eachElement(), and faults go through the XML source's fail(), which adds the
 * element's line. Attributes starting with `data-` act as instructions: fillSlot() and sweep()
 * read them, replaceColors() leaves them alone, and text() still prints them.
 */
#include "assetc/svg_document.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "assetc/expression.h"

namespace ondavel::assetc {
namespace {

constexpr std::string_view kSweepPrefix = "data-anim-";

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Calls `visit` for every element below (and including) `node`.
template <class F>
void eachElement(pugi::xml_node node, F&& visit) {
    // Children come before their parent, siblings in document order, so a visitor may change its
    // own node's children: the walk is done with them.
    for (auto child : node.children())
        if (child.type() == pugi::node_element) eachElement(child, visit);
    visit(node);
}

// Replaces each #rrggbb in `value` found in `colors` (keys lowercase).
std::string swapColors(const std::string& value, const std::map<std::string, std::string>& colors) {
    std::string out;
    for (size_t i = 0; i < value.size();) {
        if (value[i] == '#' && i + 7 <= value.size()) {
            auto it = colors.find(lower(value.substr(i, 7)));
            // A longer run of hex digits is another colour: with the key #ff0000, "#FF0000" is
            // swapped but "#ff000080" is copied as it stands.
            bool whole = i + 7 == value.size() || !std::isxdigit(static_cast<unsigned char>(value[i + 7]));
            if (it != colors.end() && whole) {
                // The replacement is not scanned again, so two colours can be swapped with each
                // other.
                out += it->second;
                i += 7;
                continue;
            }
        }
        out += value[i++];
    }
    return out;
}

}  // namespace

SvgDocument::SvgDocument(std::filesystem::path file) : _xml(std::move(file)) {}

SvgDocument::SvgDocument(std::filesystem::path file, std::string text) : _xml(std::move(file), std::move(text)) {}

pugi::xml_node SvgDocument::find(const std::string& id) const {
    pugi::xml_node found;
    eachElement(root(), [&](pugi::xml_node node) {
        if (!found && id == node.attribute("id").value()) found = node;
    });
    return found;
}

void SvgDocument::prependTransform(pugi::xml_node element, const std::string& transform) {
    auto attribute = element.attribute("transform");
    if (!attribute) attribute = element.append_attribute("transform");
    std::string old = attribute.value();
    // With "translate(10 0)" put before an old "scale(2)", x=1 goes to 2 and then to 12; the other
    // way round it would go to 22.
    attribute.set_value((old.empty() ? transform : transform + " " + old).c_str());
}

void SvgDocument::replaceColors(const std::map<std::string, std::string>& colors) {
    std::map<std::string, std::string> keys;
    for (const auto& [from, to] : colors) keys[lower(from)] = to;
    eachElement(root(), [&](pugi::xml_node node) {
        for (auto attribute : node.attributes()) {
            std::string value = attribute.value();
            if (value.find('#') == std::string::npos) continue;
            if (std::string_view(attribute.name()).starts_with("data-")) continue;
            attribute.set_value(swapColors(value, keys).c_str());
        }
    });
}

void SvgDocument::fillSlot(const std::string& slot, const std::string& text) {
    std::vector<pugi::xml_node> targets;
    eachElement(root(), [&](pugi::xml_node node) {
        if (slot == node.attribute("data-slot").value()) targets.push_back(node);
    });
    if (targets.empty()) _xml.fail(root(), fmt::format("no element has data-slot=\"{}\"", slot));
    // Targets are in walk order, so a slot nested in another is filled before the outer one
    // removes it; the reverse order would use a removed node.
    for (auto target : targets) {
        while (target.first_child()) target.remove_child(target.first_child());
        target.append_child(pugi::node_pcdata).set_value(text.c_str());
    }
}

void SvgDocument::sweep(double t) {
    eachElement(root(), [&](pugi::xml_node node) {
        for (auto attribute : node.attributes()) {
            std::string_view name = attribute.name();
            if (!name.starts_with(kSweepPrefix)) continue;
            // The value is rebuilt from the pattern, which stays in the element, so sweep() can be
            // called again with another `t`.
            std::string pattern = attribute.value(), value;
            for (size_t i = 0; i < pattern.size();) {
                if (pattern[i] != '{') {
                    value += pattern[i++];
                    continue;
                }
                size_t close = pattern.find('}', i);
                if (close == std::string::npos) _xml.fail(node, fmt::format("{}: missing '}}'", name));
                try {
                    // An expression worth 45 in "rotate({...})" gives "rotate(45.0000)"; text
                    // outside the braces is copied.
                    value += fmt::format("{:.4f}", evaluate(std::string_view(pattern).substr(i + 1, close - i - 1), t));
                } catch (const std::invalid_argument& e) {
                    _xml.fail(node, fmt::format("{}: {}", name, e.what()));
                }
                i = close + 1;
            }
            std::string target(name.substr(kSweepPrefix.size()));
            auto set = node.attribute(target.c_str());
            if (!set) set = node.append_attribute(target.c_str());
            set.set_value(value.c_str());
        }
    });
}

std::string SvgDocument::text() const {
    std::ostringstream out;
    // The root's parent is the document node. Raw format adds no line breaks or indents, which
    // could otherwise show up in text elements.
    _xml.root().parent().print(out, "", pugi::format_raw);
    return out.str();
}

}  // namespace ondavel::assetc
