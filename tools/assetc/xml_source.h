#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace ondavel::assetc {

// An XML source file that remembers where each element stands, so that errors name the line.
class XmlSource {
public:
    // Parses `file`; a malformed one is a SourceError at the line where parsing stopped.
    explicit XmlSource(std::filesystem::path file);
    // Parses `text` as though read from `file`.
    XmlSource(std::filesystem::path file, std::string text);
    XmlSource(const XmlSource&) = delete;
    XmlSource& operator=(const XmlSource&) = delete;

    const std::filesystem::path& file() const { return _file; }
    pugi::xml_node root() const { return _document.document_element(); }
    pugi::xml_document& document() { return _document; }
    int line(pugi::xml_node node) const;
    // Throws a SourceError at `node`.
    [[noreturn]] void fail(pugi::xml_node node, const std::string& message) const;

    // An attribute that must be there.
    std::string required(pugi::xml_node node, const char* attribute) const;
    // A number attribute, or `fallback` when absent; a malformed one fails.
    double number(pugi::xml_node node, const char* attribute, double fallback) const;
    // A list of numbers separated by spaces or commas, of exactly `count` numbers when `count` > 0.
    std::vector<double> numbers(pugi::xml_node node, const char* attribute, size_t count) const;

private:
    void parse();
    int lineAt(ptrdiff_t offset) const;

    std::filesystem::path _file;
    std::string _text;
    pugi::xml_document _document;
};

// Reads numbers separated by spaces or commas into `out`; false on anything else or on no number at all.
bool parseNumbers(std::string_view text, std::vector<double>& out);

}  // namespace ondavel::assetc
