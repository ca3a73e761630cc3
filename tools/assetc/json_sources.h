#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace ondavel::assetc {

// Checks a config table and returns it normalised. The source is a JSON array with one row a line:
//   [
//   {"id": 1, "name": "Clown fish", "gold": 2},
//   {"id": 2, "name": "Turtle", "gold": 40}
//   ]
// Every row is an object; no row repeats a key; a key holds the same kind of value (number, text, flag, list,
// object) in every row that has it; `id`, when the first row has one, is in every row and unique. Rows may leave
// out other keys: an absent value is not the same as 0. Faults name the row's line.
std::string checkTable(const std::filesystem::path& file, std::string_view text);

// Checks a text table and returns it normalised: a JSON object with one "key": "text" a line. Keys are letters,
// digits, '_' and '.', each once; every value is text.
std::string checkTexts(const std::filesystem::path& file, std::string_view text);

// The keys of a text table already checked by checkTexts.
std::set<std::string> textKeys(const std::filesystem::path& file, std::string_view text);

// Checks the settings file (any JSON object) and returns it one key a line. The keys that hold secrets must be
// there and empty: the package never carries a secret.
std::string checkSettings(const std::filesystem::path& file, std::string_view text);

// Checks that `text` is one JSON object (no repeated keys) and returns it unchanged.
std::string checkJsonObject(const std::filesystem::path& file, std::string_view text);

}  // namespace ondavel::assetc
