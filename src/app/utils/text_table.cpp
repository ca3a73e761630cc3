/*
 * Loads one language's texts from a JSON file into a sorted map and looks them up by key. Reading
 * finds the file and hands its content to the parser, which accepts a flat object of strings or
 * throws, so a table is complete or does not exist. Lookups do not fail.
 */
#include "app/utils/text_table.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/io/file_system.h"

namespace ondavel {

TextTable TextTable::read(const FileSystem& files, std::string_view lang) {
    const std::string name = fmt::format("config/lang_{}.json", lang);
    auto text = files.readText(name);
    if (!text) throw ProgramError(name + " is not on the search paths: no texts were packaged for that language");
    return parse(name, *text);
}

TextTable TextTable::parse(std::string_view where, std::string_view text) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's byte position can lie past the end when the text breaks off, so it is
        // capped before the line breaks up to it are counted.
        const auto end = text.begin() + static_cast<ptrdiff_t>(std::min<size_t>(e.byte, text.size()));
        throw ProgramError(
            fmt::format("{}: not valid JSON near line {}", where, 1 + std::count(text.begin(), end, '\n')));
    }
    if (!json.is_object()) throw ProgramError(fmt::format("{}: a text table is one JSON object", where));
    TextTable table;
    for (auto& [key, value] : json.items()) {
        // One value that is not a string refuses the whole table, and the error names its key.
        if (!value.is_string()) throw ProgramError(fmt::format("{}: the text of \"{}\" should be text", where, key));
        table._texts.emplace(key, value.get<std::string>());
    }
    return table;
}

std::string TextTable::get(std::string_view key) const {
    auto it = _texts.find(key);
    return it == _texts.end() ? std::string(key) : it->second;
}

}  // namespace ondavel
