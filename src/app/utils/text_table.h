#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ondavel {

class FileSystem;

// The UI texts of one language, by key: "config/lang_<lang>.json", one JSON object of key to text.
class TextTable {
public:
    // Reads the table of `lang` through the search paths; a missing or malformed table is a ProgramError.
    static TextTable read(const FileSystem& files, std::string_view lang);

    // The text of `key`, or the key itself when the table has none: the screens then show the key.
    std::string get(std::string_view key) const;
    bool has(std::string_view key) const { return _texts.find(key) != _texts.end(); }
    size_t size() const { return _texts.size(); }

private:
    static TextTable parse(std::string_view where, std::string_view text);

    std::map<std::string, std::string, std::less<>> _texts;
};

}  // namespace ondavel
