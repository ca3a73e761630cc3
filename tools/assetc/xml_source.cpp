/*
 * Loads XML and reads typed attributes from it, turning faults into a SourceError with a line.
 * Both constructors end in parse(), and the source text is kept for the object's life because
 * lineAt() counts its newlines to place a node.
 */
#include "assetc/xml_source.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "assetc/files.h"
#include "assetc/source_error.h"

namespace ondavel::assetc {

// `_file` is declared before `_text`, so readText() already sees the moved-in path.
XmlSource::XmlSource(std::filesystem::path file) : _file(std::move(file)), _text(readText(_file)) {
    parse();
}

XmlSource::XmlSource(std::filesystem::path file, std::string text) : _file(std::move(file)), _text(std::move(text)) {
    parse();
}

void XmlSource::parse() {
    // load_buffer parses a copy, so `_text` keeps its bytes and offsets into it stay right. The
    // added flag keeps whitespace that is an element's only content.
    auto result = _document.load_buffer(_text.data(), _text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result)
        throw SourceError(_file, lineAt(result.offset), fmt::format("malformed XML: {}", result.description()));
    if (!root()) throw SourceError(_file, 1, "no root element");
}

int XmlSource::lineAt(ptrdiff_t offset) const {
    offset = std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(_text.size()));
    return 1 + static_cast<int>(std::count(_text.begin(), _text.begin() + offset, '\n'));
}

int XmlSource::line(pugi::xml_node node) const {
    return lineAt(node.offset_debug());
}

void XmlSource::fail(pugi::xml_node node, const std::string& message) const {
    throw SourceError(_file, line(node), message);
}

std::string XmlSource::required(pugi::xml_node node, const char* attribute) const {
    auto value = node.attribute(attribute);
    if (!value || !*value.value()) fail(node, fmt::format("<{}> needs the attribute {}", node.name(), attribute));
    return value.value();
}

double XmlSource::number(pugi::xml_node node, const char* attribute, double fallback) const {
    auto value = node.attribute(attribute);
    // Only an absent attribute takes the fallback; an empty one goes on and fails.
    if (!value) return fallback;
    return numbers(node, attribute, 1)[0];
}

std::vector<double> XmlSource::numbers(pugi::xml_node node, const char* attribute, size_t count) const {
    std::vector<double> out;
    const char* text = node.attribute(attribute).value();
    if (!parseNumbers(text, out) || (count > 0 && out.size() != count)) {
        std::string wanted = count == 1 ? "a number" : count > 0 ? fmt::format("{} numbers", count) : "numbers";
        fail(node, fmt::format("{}=\"{}\" should be {}", attribute, text, wanted));
    }
    return out;
}

bool parseNumbers(std::string_view text, std::vector<double>& out) {
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == ',' || text[i] == '\t') {
            ++i;
            continue;
        }
        double value = 0;
        // from_chars ignores the locale, so the decimal mark is a point everywhere. It accepts
        // "inf" and "nan", hence the finite check.
        auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
        if (error != std::errc() || !std::isfinite(value)) return false;
        out.push_back(value);
        i = static_cast<size_t>(end - text.data());
        // "10px" and "1-2" are refused here, while "1,,2" passes as two numbers.
        if (i < text.size() && text[i] != ' ' && text[i] != ',' && text[i] != '\t') return false;
    }
    return !out.empty();
}

}  // namespace ondavel::assetc
