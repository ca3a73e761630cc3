/*
 * Checks JSON sources and gives back the text to package, or throws a SourceError at the first
 * fault found. Tables and text tables go by line: entryLines strips the brackets and commas, then
 * parseStrict parses each entry by itself, so the checks across entries are kept in maps beside
 * the loops. Settings and plain objects are parsed whole. Entries are views into the caller's
 * text, which must outlive them. The JSON type is the ordered one, so keys come out in the order
 * they were written.
 */
#include "assetc/json_sources.h"

#include <algorithm>
#include <map>
#include <regex>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "assetc/source_error.h"

namespace ondavel::assetc {
namespace {

using Json = nlohmann::ordered_json;

// Each of these is in kSettings too; checkSettings relies on that when it reads them as text.
const char* const kSecrets[] = {"apiKey", "wechatPassword", "appKey"};
const char* const kSettings[] = {"apiKey", "updateKey", "wechatPassword", "appKey", "sdkUrl", "relayUrl"};

struct Line {
    int number;
    std::string_view text;
};

// Numbers the lines from 1 and drops the '\r' of a CRLF ending. A newline at the very end adds no
// empty line: "a\r\nb\n" gives "a" and "b". Blank lines in between are kept, so the numbers stay
// those of the file.
std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 1;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back({number++, line});
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Where a byte offset falls, counting from `firstLine`.
int lineOf(std::string_view text, size_t offset, int firstLine) {
    offset = std::min(offset, text.size());
    return firstLine + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(offset), '\n'));
}

// Parses JSON, refusing a key repeated in one object (which a plain parse would quietly drop).
Json parseStrict(const std::filesystem::path& file, std::string_view text, int firstLine) {
    // One set of keys for each object still open, the innermost last. The same key may therefore
    // appear in a nested object or in two neighbouring ones. Lists need no level, as they hold no
    // keys themselves.
    std::vector<std::set<std::string>> open;
    std::string repeated;
    auto callback = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) open.emplace_back();
        if (event == Json::parse_event_t::object_end && !open.empty()) open.pop_back();
        // Notes the first repeat and lets the parse go on, so a syntax error anywhere in the text
        // is reported ahead of it.
        if (event == Json::parse_event_t::key && !open.empty() &&
            !open.back().insert(parsed.get<std::string>()).second && repeated.empty())
            repeated = parsed.get<std::string>();
        // True keeps the value; the callback watches and filters nothing out.
        return true;
    };
    try {
        Json json = Json::parse(text.begin(), text.end(), callback);
        if (!repeated.empty())
            throw SourceError(file, firstLine, fmt::format("the key \"{}\" appears twice", repeated));
        return json;
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        // The library's message starts with its own tag; keep the reason.
        size_t reason = what.find("syntax error");
        // The library counts bytes from 1 and 0 means no position, hence the step back by one.
        throw SourceError(file, lineOf(text, e.byte > 0 ? e.byte - 1 : 0, firstLine),
                          reason == std::string::npos ? what : what.substr(reason));
    }
}

// Whole and fractional numbers are one kind, so 1 and 1.5 can share a column. Null is a kind of
// its own and does not mix with the others.
const char* kindOf(const Json& value) {
    if (value.is_number()) return "a number";
    if (value.is_string()) return "text";
    if (value.is_boolean()) return "a flag";
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return "null";
}

// The lines between an opening and a closing bracket, one entry each; the last without a trailing comma.
std::vector<Line> entryLines(const std::filesystem::path& file, std::string_view text, char open, char close,
                             const char* what) {
    std::vector<Line> lines;
    // Blank lines go, but the rest keep their numbers for the messages.
    for (const auto& line : splitLines(text))
        if (!trim(line.text).empty()) lines.push_back({line.number, trim(line.text)});
    if (lines.empty() || lines.front().text != std::string(1, open))
        throw SourceError(file, lines.empty() ? 1 : lines.front().number,
                          fmt::format("a {} starts with '{}' alone on its first line", what, open));
    // A lone opening bracket is first and last line at once; the size test catches it before the
    // range below would run backwards.
    if (lines.size() < 2 || lines.back().text != std::string(1, close))
        throw SourceError(file, lines.back().number,
                          fmt::format("a {} ends with '{}' alone on its last line", what, close));
    // May be empty: a table of just "[" and "]" passes and comes back as the same two lines.
    std::vector<Line> entries(lines.begin() + 1, lines.end() - 1);
    for (size_t i = 0; i < entries.size(); ++i) {
        bool last = i + 1 == entries.size();
        bool comma = entries[i].text.ends_with(',');
        // One test for both faults: the last entry with a comma (true, true) and an earlier one
        // without (false, false).
        if (comma == last)
            throw SourceError(file, entries[i].number,
                              last ? "the last entry takes no comma" : "one entry a line, each followed by a comma");
        if (comma) entries[i].text.remove_suffix(1);
    }
    return entries;
}

}  // namespace

// Each row is parsed, compared with what earlier rows set down, and written back on one line. The
// first row with a key fixes that key's kind, and messages can name that row.
std::string checkTable(const std::filesystem::path& file, std::string_view text) {
    std::map<std::string, std::pair<const char*, int>> kinds;  // key -> kind, line that set it
    std::map<std::string, int> ids;                            // id as written -> line
    bool keyed = false;
    std::string out = "[\n";
    auto rows = entryLines(file, text, '[', ']', "table");
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        Json json = parseStrict(file, row.text, row.number);
        if (!json.is_object()) throw SourceError(file, row.number, "a row is one object: {\"key\": value, ...}");
        // The first row decides for the table. If it has no id, an id further down is treated as
        // an ordinary key and may repeat.
        if (i == 0) keyed = json.contains("id");
        if (keyed) {
            if (!json.contains("id")) throw SourceError(file, row.number, "this row has no id");
            // The dumped form keeps the quotes of text, so the number 1 and the text "1" are
            // different ids.
            auto [at, fresh] = ids.emplace(json["id"].dump(), row.number);
            if (!fresh)
                throw SourceError(file, row.number,
                                  fmt::format("id {} is already used on line {}", json["id"].dump(), at->second));
        }
        for (const auto& [key, value] : json.items()) {
            // emplace keeps the earlier entry when there is one, so `at` holds the kind and line
            // to compare with.
            auto [at, fresh] = kinds.emplace(key, std::pair{kindOf(value), row.number});
            if (!fresh && std::string_view(at->second.first) != kindOf(value))
                throw SourceError(file, row.number,
                                  fmt::format("\"{}\" is {} here but {} on line {}", key, kindOf(value),
                                              at->second.first, at->second.second));
        }
        out += json.dump() + (i + 1 < rows.size() ? ",\n" : "\n");
    }
    return out + "]\n";
}

std::string checkTexts(const std::filesystem::path& file, std::string_view text) {
    static const std::regex key("[A-Za-z0-9_.]+");
    std::map<std::string, int> seen;
    std::string out = "{\n";
    auto entries = entryLines(file, text, '{', '}', "text table");
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        // The braces make the entry an object that parses alone. They add no newline, so the
        // entry's line number still holds.
        Json json = parseStrict(file, "{" + std::string(entry.text) + "}", entry.number);
        // Refuses two pairs on one line, and a line that holds none.
        if (json.size() != 1) throw SourceError(file, entry.number, "one \"key\": \"text\" a line");
        const std::string name = json.begin().key();
        const Json& value = json.begin().value();
        // The whole key has to match: "shop.title_2" passes, "shop-title" does not.
        if (!std::regex_match(name, key))
            throw SourceError(file, entry.number,
                              fmt::format("the key \"{}\" should be letters, digits, _ and .", name));
        if (!value.is_string()) throw SourceError(file, entry.number, fmt::format("\"{}\" should be text", name));
        // Each line was parsed by itself, so parseStrict could not see a key repeated on another
        // line.
        auto [at, fresh] = seen.emplace(name, entry.number);
        if (!fresh)
            throw SourceError(file, entry.number, fmt::format("\"{}\" is already on line {}", name, at->second));
        out += Json(name).dump() + ": " + value.dump() + (i + 1 < entries.size() ? ",\n" : "\n");
    }
    return out + "}\n";
}

// Parses the text as one object, so the line layout does not matter here.
std::set<std::string> textKeys(const std::filesystem::path& file, std::string_view text) {
    std::set<std::string> keys;
    Json json = parseStrict(file, text, 1);
    for (const auto& [key, value] : json.items()) keys.insert(key);
    return keys;
}

std::string checkSettings(const std::filesystem::path& file, std::string_view text) {
    Json json = parseStrict(file, text, 1);
    if (!json.is_object()) throw SourceError(file, 1, "the settings are one JSON object");
    auto lineOfKey = [&](const char* key) {
        size_t at = text.find(fmt::format("\"{}\"", key));
        return at == std::string_view::npos ? 1 : lineOf(text, at, 1);
    };
    // Runs before the loop over secrets, which takes for granted that its keys exist and hold
    // text.
    for (const char* key : kSettings)
        if (!json.contains(key) || !json[key].is_string())
            throw SourceError(file, 1, fmt::format("the settings need \"{}\" as text", key));
    for (const char* key : kSecrets)
        if (!json[key].get<std::string>().empty())
            throw SourceError(file, lineOfKey(key),
                              fmt::format("\"{}\" is a secret and stays empty in the package", key));
    // Keys outside kSettings are kept as they are.
    return json.dump(2) + "\n";
}

std::string checkJsonObject(const std::filesystem::path& file, std::string_view text) {
    if (!parseStrict(file, text, 1).is_object()) throw SourceError(file, 1, "should be one JSON object");
    // Returns the source text and not a dump, so spacing and the writing of numbers survive.
    return std::string(text);
}

}  // namespace ondavel::assetc
